/*
 * Paints shapes with smoothed edges onto a grid of float colours and converts that grid to and
 * from wxImage. Each curved or slanted shape gives fillShape a bounding box and an inside test;
 * fillShape turns sample hits into coverage, and blendPixel composites the result. Plain
 * rectangles and draw go straight to blendPixel, while copying, cutting, turning and enlarging
 * move pixels unblended. Colour channels are stored without being multiplied by alpha. Writes
 * outside the grid are dropped, so shapes may overhang the edges.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include <wx/image.h>

namespace {

// Gives 16 samples a pixel, so coverage moves in steps of 1/16. The cost of fillShape grows with
// the square of this number.
constexpr int kSamples = 4;  // per axis

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// Composites c (with its coverage folded into alpha) over d.
Colour over(const Colour& d, const Colour& c, float coverage) {
    // Half-transparent paint at half coverage gives sa = 0.25; over an opaque pixel outA stays 1
    // and the paint contributes a quarter of the colour.
    const float sa = clamp01(c.a * coverage);
    const float outA = sa + d.a * (1.0f - sa);
    // Both layers are fully transparent here, and the division below would be by zero.
    if (outA <= 0.0f) return {0, 0, 0, 0};
    // Dividing by outA undoes the alpha weighting, so paint on an empty pixel keeps its full
    // colour instead of darkening.
    auto channel = [&](float s, float dv) { return (s * sa + dv * d.a * (1.0f - sa)) / outA; };
    return {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), outA};
}

// Even-odd rule: each edge crossed to the right of the point flips the answer, so regions an
// outline covers twice become holes.
bool insidePolygon(const std::vector<Point>& pts, double x, double y) {
    bool in = false;
    // j trails i and starts at the last point, which closes the outline without repeating its
    // first point.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // The first test passes only for edges whose ends lie on different sides of y, so
        // horizontal edges are skipped and b.y - a.y is never zero in the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // When both ends coincide t is 0 and the result is the distance to that point, so drawLine
    // leaves a round dot.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    // Clamping measures from the nearer end beyond the segment, which gives lines round caps.
    t = std::min(1.0, std::max(0.0, t));
    const double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

}  // namespace

// 0xFF8000 becomes 1.0, about 0.502 and 0. Bits above the lower 24 are ignored; alpha comes
// separately.
Colour Colour::rgb(uint32_t rrggbb, float alpha) {
    return {((rrggbb >> 16) & 0xFF) / 255.0f, ((rrggbb >> 8) & 0xFF) / 255.0f,
            (rrggbb & 0xFF) / 255.0f, alpha};
}

Colour Colour::mixedWith(const Colour& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// White and black are given this colour's own alpha, so the mix changes brightness but not
// transparency.
Colour Colour::lighter(float t) const { return mixedWith({1, 1, 1, a}, t); }
Colour Colour::darker(float t) const { return mixedWith({0, 0, 0, a}, t); }

// Negative sizes become 0. The cast makes the product a size_t rather than an int, which could
// overflow. pixels_ reads the other two members, so they must be declared before it.
Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_) {}

// Reading outside is allowed and gives a default Colour; cut relies on this.
Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::blendPixel(int x, int y, const Colour& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    Colour& d = pixels_[static_cast<size_t>(y) * width_ + x];
    d = over(d, c, coverage);
}

void Canvas::fillRect(int x, int y, int w, int h, const Colour& c) {
    // Clipping the bounds first keeps a mostly hidden rectangle cheap; a negative w or h paints
    // nothing.
    for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) blendPixel(xx, yy, c);
}

void Canvas::fillShape(double x0, double y0, double x1, double y1, const Inside& inside,
                       const Shader& shader) {
    // Rounded outwards so that partly covered edge pixels are visited: 10.2 to 12.5 visits columns
    // 10, 11 and 12. Parts of a shape outside the box are cut off, so callers must pass one that
    // encloses it.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(width_, static_cast<int>(std::ceil(x1)));
    const int iy1 = std::min(height_, static_cast<int>(std::ceil(y1)));
    const double step = 1.0 / kSamples;
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside(x + (sx + 0.5) * step, y + (sy + 0.5) * step)) ++hits;
            // The shader runs once per touched pixel, at its centre, even if that centre lies
            // outside the shape. Four hits of 16 give a coverage of 0.25.
            if (hits) blendPixel(x, y, shader(x + 0.5, y + 0.5),
                                 static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void Canvas::fillShape(double x0, double y0, double x1, double y1, const Inside& inside,
                       const Colour& c) {
    fillShape(x0, y0, x1, y1, inside, [c](double, double) { return c; });
}

bool Canvas::insideRoundedRect(double px, double py, double x, double y, double w, double h,
                               double radius) {
    if (px < x || py < y || px > x + w || py > y + h) return false;
    // A radius over half the shorter side would make the corner arcs overlap: 10 by 6 with radius
    // 8 uses 3.
    const double r = std::min(radius, std::min(w, h) / 2);
    // Finds the nearest point of the rectangle shrunk by r. In that 10 by 6 case the outer corner
    // is 3 away on both axes, and 18 > 9 rejects it.
    const double cx = std::min(std::max(px, x + r), x + w - r);
    const double cy = std::min(std::max(py, y + r), y + h - r);
    const double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

void Canvas::fillRoundedRect(double x, double y, double w, double h, double radius,
                             const Colour& c) {
    fillShape(x, y, x + w, y + h,
              [=](double px, double py) { return insideRoundedRect(px, py, x, y, w, h, radius); },
              c);
}

void Canvas::fillRoundedRect(double x, double y, double w, double h, double radius,
                             const Shader& shader) {
    fillShape(x, y, x + w, y + h,
              [=](double px, double py) { return insideRoundedRect(px, py, x, y, w, h, radius); },
              shader);
}

void Canvas::strokeRoundedRect(double x, double y, double w, double h, double radius,
                               double t, const Colour& c) {
    fillShape(x, y, x + w, y + h,
              [=](double px, double py) {
                  // The band lies inside the given rectangle, and the inner radius shrinks by t to
                  // keep its width even round the corners. If t exceeds half a side, the inner
                  // test is always false and the shape fills solid.
                  return insideRoundedRect(px, py, x, y, w, h, radius) &&
                         !insideRoundedRect(px, py, x + t, y + t, w - 2 * t, h - 2 * t,
                                            std::max(0.0, radius - t));
              },
              c);
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, const Colour& c) {
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry,
              [=](double px, double py) {
                  const double dx = (px - cx) / rx, dy = (py - cy) / ry;
                  return dx * dx + dy * dy <= 1.0;
              },
              c);
}

void Canvas::strokeEllipse(double cx, double cy, double rx, double ry, double t,
                           const Colour& c) {
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry,
              [=](double px, double py) {
                  // The stroke lies inside the outer radii: with rx 10 and t 2 it covers distances
                  // 8 to 10 along the horizontal axis.
                  const double dx = (px - cx) / rx, dy = (py - cy) / ry;
                  const double ix = (px - cx) / (rx - t), iy = (py - cy) / (ry - t);
                  return dx * dx + dy * dy <= 1.0 && ix * ix + iy * iy > 1.0;
              },
              c);
}

void Canvas::fillPolygon(const std::vector<Point>& pts, const Colour& c) {
    // Also protects pts[0] below from an empty list.
    if (pts.size() < 3) return;
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    fillShape(x0, y0, x1, y1, [&pts](double x, double y) { return insidePolygon(pts, x, y); },
              c);
}

void Canvas::drawLine(Point a, Point b, double t, const Colour& c) {
    const double h = t / 2;
    // The box grows by half the thickness on every side, or the caps and edges would be cut off.
    fillShape(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
              std::max(a.y, b.y) + h,
              [=](double x, double y) { return distanceToSegment({x, y}, a, b) <= h; }, c);
}

// Blends, so transparent source pixels let the canvas show through, unlike copy.
void Canvas::draw(const Canvas& src, int x, int y) {
    for (int yy = 0; yy < src.height_; ++yy)
        for (int xx = 0; xx < src.width_; ++xx) blendPixel(x + xx, y + yy, src.pixel(xx, yy));
}

// Replaces colour and alpha alike, so transparent source pixels erase what was there.
void Canvas::copy(const Canvas& src, int x, int y) {
    for (int yy = 0; yy < src.height_; ++yy) {
        for (int xx = 0; xx < src.width_; ++xx) {
            const int tx = x + xx, ty = y + yy;
            // Needed because the write below goes to pixels_ directly and not through blendPixel.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            pixels_[static_cast<size_t>(ty) * width_ + tx] = src.pixel(xx, yy);
        }
    }
}

Canvas Canvas::rotated(int quarterTurns) const {
    // The % operator keeps the sign in C++, so 4 is added: -1 becomes 3.
    const int q = ((quarterTurns % 4) + 4) % 4;
    Canvas out(q % 2 ? height_ : width_, q % 2 ? width_ : height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int tx = x, ty = y;
            switch (q) {
                // Quarter turns run clockwise with y pointing down. On a canvas 2 wide and 3 high,
                // pixel (0, 0) lands at (2, 0), the top right of the 3 by 2 result.
                case 1: tx = height_ - 1 - y; ty = x; break;
                case 2: tx = width_ - 1 - x; ty = height_ - 1 - y; break;
                case 3: tx = y; ty = width_ - 1 - x; break;
                default: break;
            }
            out.pixels_[static_cast<size_t>(ty) * out.width_ + tx] = pixel(x, y);
        }
    }
    return out;
}

wxImage Canvas::toImage() const {
    // The false skips clearing the image data, as the loop writes every byte. SetAlpha must come
    // before GetAlpha, which has no buffer to return until then.
    wxImage image(width_, height_, false);
    image.SetAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    // Rounds instead of truncating, so bytes read by fromImage come back unchanged.
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Colour& c = pixels_[i];
        rgb[3 * i] = byte(c.r);
        rgb[3 * i + 1] = byte(c.g);
        rgb[3 * i + 2] = byte(c.b);
        alpha[i] = byte(c.a);
    }
    return image;
}

Canvas Canvas::fromImage(const wxImage& image) {
    // An invalid image has no data to read, so it becomes an empty canvas.
    if (!image.IsOk()) return Canvas(0, 0);
    Canvas out(image.GetWidth(), image.GetHeight());
    const unsigned char* rgb = image.GetData();
    // Images without an alpha channel come in fully opaque.
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (size_t i = 0; i < out.pixels_.size(); ++i)
        out.pixels_[i] = {rgb[3 * i] / 255.0f, rgb[3 * i + 1] / 255.0f, rgb[3 * i + 2] / 255.0f,
                          alpha ? alpha[i] / 255.0f : 1.0f};
    return out;
}

// The area may reach past the source, where pixel supplies the default colour. The loops use the
// size of out because its constructor turns negative sizes into 0.
Canvas Canvas::cut(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int yy = 0; yy < out.height_; ++yy)
        for (int xx = 0; xx < out.width_; ++xx)
            out.pixels_[static_cast<size_t>(yy) * out.width_ + xx] = pixel(x + xx, y + yy);
    return out;
}

Canvas Canvas::enlarged(int factor) const {
    // At least 1, which also keeps the divisions below from dividing by zero. With factor 3,
    // column 5 reads source column 1, so pixels become hard-edged blocks.
    const int f = std::max(1, factor);
    Canvas out(width_ * f, height_ * f);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x)
            out.pixels_[static_cast<size_t>(y) * out.width_ + x] = pixel(x / f, y / f);
    return out;
}

Canvas::Shader verticalGradient(double y0, double y1, const Colour& top, const Colour& bottom) {
    // Captures by value because the returned shader outlives the arguments.
    return [=](double, double y) {
        // From 10 to 20, y = 12.5 gives 0.25. Beyond the ends the clamp holds the end colours, and
        // a range with y1 not above y0 gives the top colour throughout.
        const double t = y1 > y0 ? (y - y0) / (y1 - y0) : 0;
        return top.mixedWith(bottom, static_cast<float>(std::min(1.0, std::max(0.0, t))));
    };
}
