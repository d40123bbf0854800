#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene/tblObject.h"
#include "table/tiles/tblSimpleTile.h"
#include "table/widgets/tblTextObj.h"

// The waiting tiles of one ting choice on a strip, each with the FAN a win
// on it scores and how many of it are left.
class tblTingOption : public tblObject {
public:
    static constexpr float kDepth = -109.0f;

    std::string className() const override { return "tblTingOption"; }
    void onCreate() override {}
    void draw() override;
    void update() override {}

    // A ting option's three lists, which run in step; a flag or FAN list
    // shorter than the waits gives 0 for what it lacks.
    void setOptions(const std::vector<uint16_t>& waits, const std::vector<uint8_t>& flags,
                    const std::vector<int16_t>& fan);

    // The waits shown: every waiting tile.
    size_t shownCount() const;
    // The number of middle pieces of the strip for n waits.
    static int middlePieces(size_t n);
    // Tiles and labels, made on first need (key i for wait i; labels 2i the
    // FAN, 2i + 1 the flag).
    tblSimpleTile& tile(int key) { return tiles_[key]; }
    tblTextObj& label(int key) { return labels_[key]; }
    bool hasTile(int key) const { return tiles_.count(key) != 0; }
    bool hasLabel(int key) const { return labels_.count(key) != 0; }

private:
    void placeLabel(int key, const std::wstring& text, int x, int dy);

    std::map<int, tblSimpleTile> tiles_;
    std::map<int, tblTextObj> labels_;
    std::vector<uint16_t> waits_;
    std::vector<uint8_t> flags_;
    std::vector<int16_t> fan_;
};
