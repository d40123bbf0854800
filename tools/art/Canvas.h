#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class wxImage;

// A colour with straight (not premultiplied) alpha, channels 0..1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;

    static Colour rgb(uint32_t rrggbb, float alpha = 1.0f);
    Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // t = 0 gives this colour, t = 1 the other.
    Colour mixedWith(const Colour& other, float t) const;
    Colour lighter(float t) const;  // towards white
    Colour darker(float t) const;   // towards black
};

struct Point {
    double x = 0, y = 0;
};

// An RGBA picture that the generator paints into. Shapes are given by an
// inside test and antialiased by supersampling; painting composites over
// what is there.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    Colour pixel(int x, int y) const;
    void blendPixel(int x, int y, const Colour& c, float coverage = 1.0f);

    void fillRect(int x, int y, int w, int h, const Colour& c);
    // Colour by position, for gradients.
    using Shader = std::function<Colour(double x, double y)>;
    using Inside = std::function<bool(double x, double y)>;
    void fillShape(double x0, double y0, double x1, double y1, const Inside& inside,
                   const Shader& shader);
    void fillShape(double x0, double y0, double x1, double y1, const Inside& inside,
                   const Colour& c);

    void fillRoundedRect(double x, double y, double w, double h, double radius,
                         const Colour& c);
    void fillRoundedRect(double x, double y, double w, double h, double radius,
                         const Shader& shader);
    // A border of the given thickness inside the rectangle.
    void strokeRoundedRect(double x, double y, double w, double h, double radius,
                           double thickness, const Colour& c);
    void fillEllipse(double cx, double cy, double rx, double ry, const Colour& c);
    void strokeEllipse(double cx, double cy, double rx, double ry, double thickness,
                       const Colour& c);
    void fillPolygon(const std::vector<Point>& points, const Colour& c);
    void drawLine(Point a, Point b, double thickness, const Colour& c);

    // Composites `src` with its top-left corner at (x, y).
    void draw(const Canvas& src, int x, int y);
    // Replaces the pixels under `src` (alpha included).
    void copy(const Canvas& src, int x, int y);

    Canvas rotated(int quarterTurnsClockwise) const;
    wxImage toImage() const;
    // An image without alpha comes in opaque.
    static Canvas fromImage(const wxImage& image);
    // The part of this canvas in [x, x + w) x [y, y + h).
    Canvas cut(int x, int y, int w, int h) const;
    // Nearest-neighbour enlargement by a whole factor.
    Canvas enlarged(int factor) const;

    static bool insideRoundedRect(double px, double py, double x, double y, double w,
                                  double h, double radius);

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// A vertical gradient from `top` at y0 to `bottom` at y1.
Canvas::Shader verticalGradient(double y0, double y1, const Colour& top, const Colour& bottom);
