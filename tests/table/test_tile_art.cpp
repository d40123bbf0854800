// Which pictures a tile descriptor draws: face, body, overlay and claim
// marker, by style and relative seat, out of a description made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/art/ResourceDescriptions.h"
#include "table/tiles/TileArt.h"
#include "vtl/Log.h"

namespace {

ResourceDescription item(const char* image, int type, int subType, int x, int y, int w, int h,
                         int offX = 0, int offY = 0) {
    // Fields not passed keep their defaults, so the bodies listed in art() have a zero offset,
    // while faces and markers carry one.
    ResourceDescription d;
    d.image = image;
    d.type = type;
    d.subType = subType;
    d.x = x;
    d.y = y;
    d.width = w;
    d.height = h;
    d.offsetX = offX;
    d.offsetY = offY;
    return d;
}

// Every face set, body and claim marker, each at a place of its own.
const ResourceDescriptions& art() {
    // The function-local static is built once, by the lambda run on first use, so each case reads
    // the same table and the returned reference stays valid for the whole test run.
    static const ResourceDescriptions descriptions = [] {
        std::vector<ResourceDescription> list;
        // Face sets stand four to a row, 200 apart and 130 down: set 5 starts at x = (5 % 4) * 200
        // = 200 and y = (5 / 4) * 130 = 130. Since no two sets share a place, a face taken from
        // the wrong set shows up in its source rectangle.
        for (int s = 0; s < 10; ++s)
            list.push_back(item("3D_02.tif", 0, s, (s % 4) * 200, (s / 4) * 130, 20, 25, 2, 3));
        // Bodies start at y = 500, below the face sets, five to a row: body 16 lies at x = 130, y
        // = 650.
        for (int b = 0; b < 20; ++b)
            list.push_back(item("3D_02.tif", 1, b, (b % 5) * 130, 500 + (b / 5) * 50, 30, 40));
        // Markers use a picture of their own and an offset of (30, 4), unlike the faces' (2, 3),
        // so the two cannot be mistaken for each other.
        for (int seat = 0; seat < 4; ++seat)
            list.push_back(item("3D_01.tif", 4, seat, seat * 50, 900, 10, 10, 30, 4));
        return ResourceDescriptions(list);
    }();
    return descriptions;
}

// One expected picture: a face (set, face), a body (sub-type, frame) or a
// claim marker (owner seat, frame), with its name and depth.
struct Picture {
    char what;  // 'F' face, 'B' body, 'M' claim marker
    int a, b;
    const char* name;
    float depth;

    // The rectangles come from the same descriptions the code under test reads, so a case checks
    // which picture is chosen and not the rectangle arithmetic. Name and depth are then
    // overwritten with the literal values of the case.
    ImageItem expected() const {
        ImageItem out;
        if (what == 'F') art().getTileFaceDescription(a, b, out);
        else art().getDescription(what == 'B' ? 1 : 4, a, b, out);
        out.imageName = name;
        out.depth = depth;
        return out;
    }
};

// One descriptor and the pictures it must give, in order. A fromSeat of 4 stands for no claimed
// seat, and an empty list means that nothing at all is drawn.
struct ArtCase {
    const char* name;
    int16_t value;
    int32_t style, seat, fromSeat, flag;
    bool capable;
    std::vector<Picture> pictures;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const ArtCase& c, std::ostream* out) { *out << c.name; }

class TileArtTest : public ::testing::TestWithParam<ArtCase> {};

TEST_P(TileArtTest, DrawsItsPicturesInOrder) {
    const ArtCase& c = GetParam();
    // Place and order stay at the descriptor's defaults; just the fields a case names are set.
    TileDesc desc;
    desc.value = c.value;
    desc.style = c.style;
    desc.seat = c.seat;
    desc.fromSeat = c.fromSeat;
    desc.flag = c.flag;
    const std::vector<ImageItem> items = tileImageItems(desc, art(), c.capable);
    // A fatal check, because the loop below uses the index of items to read c.pictures and would
    // run past its end if more items came back.
    ASSERT_EQ(items.size(), c.pictures.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const ImageItem want = c.pictures[i].expected();
        EXPECT_EQ(items[i].imageName, want.imageName) << i;
        EXPECT_EQ(items[i].src, want.src) << i;
        EXPECT_EQ(items[i].dst, want.dst) << i;
        EXPECT_FLOAT_EQ(items[i].depth, want.depth) << i;
    }
}

// Body, face, marker and overlay have depths 0, -0.4, -0.6 and -0.8. Value 20 shows face 20 / 4 =
// 5, and flower 143 shows face 41 as a discard but face 7 in the flower row. A highlighted tile
// gets frame 3 of its body as a third picture when shading is available; otherwise the same two
// pictures come from "3D_02M" and no overlay is added.
INSTANTIATE_TEST_SUITE_P(
    Table, TileArtTest,
    ::testing::Values(
        ArtCase{"HiddenLyingFaceUpShowsTheBack", -2, STYLE_FACE_UP, 0, 4, 0, true,
                {{'F', 5, 42, "3D_02", -0.4f}, {'B', 4, 0, "3D_02T", 0.0f}}},
        ArtCase{"HiddenLyingFaceDownIsOnlyTheBody", -2, STYLE_FACE_DOWN, 0, 4, 0, true,
                {{'B', 5, 0, "3D_02T", 0.0f}}},
        ArtCase{"FlowerAsDiscard", 143, STYLE_DISCARD, 0, 4, 0, true,
                {{'F', 0, 41, "3D_02", -0.4f}, {'B', 0, 0, "3D_02T", 0.0f}}},
        ArtCase{"FlowerInItsRow", 143, STYLE_FLOWER, 0, 4, 0, true,
                {{'F', 6, 7, "3D_02", -0.4f}, {'B', 16, 0, "3D_02T", 0.0f}}},
        ArtCase{"FlowerOfTheLeftSeat", 136, STYLE_FLOWER, 3, 4, 0, true,
                {{'F', 8, 0, "3D_02", -0.4f}, {'B', 18, 0, "3D_02T", 0.0f}}},
        ArtCase{"ClaimedFromTheTopSeat", 20, STYLE_FACE_UP, 0, 2, 0, true,
                {{'F', 5, 5, "3D_02", -0.4f}, {'B', 4, 0, "3D_02T", 0.0f},
                 {'M', 0, 1, "3D_01T", -0.6f}}},
        ArtCase{"HighlightedWithAShadingSystem", 8, STYLE_STANDING, 0, 4, 1, true,
                {{'F', 4, 2, "3D_02", -0.4f}, {'B', 3, 0, "3D_02T", 0.0f},
                 {'B', 3, 3, "3D_02T", -0.8f}}},
        ArtCase{"HighlightedWithoutOne", 8, STYLE_STANDING, 0, 4, 1, false,
                {{'F', 4, 2, "3D_02M", -0.4f}, {'B', 3, 0, "3D_02M", 0.0f}}},
        ArtCase{"PlainWithoutAShadingSystem", 8, STYLE_STANDING, 0, 4, 0, false,
                {{'F', 4, 2, "3D_02", -0.4f}, {'B', 3, 0, "3D_02T", 0.0f}}},
        ArtCase{"HonourFaceIsItsKind", 135, STYLE_DISCARD, 2, 4, 0, true,
                {{'F', 1, 33, "3D_02", -0.4f}, {'B', 0, 0, "3D_02T", 0.0f}}},
        ArtCase{"OtherSeatStandingHasNoFace", 8, STYLE_STANDING, 1, 4, 0, true,
                {{'B', 10, 0, "3D_02T", 0.0f}}},
        ArtCase{"ReservedWallOfTheLeftSide", -2, STYLE_WALL_RESERVED, 3, 4, 0, true,
                {{'B', 15, 0, "3D_02T", 0.0f}}},
        ArtCase{"NoTileDrawsNoFace", -1, STYLE_STANDING, 0, 4, 0, true,
                {{'B', 3, 0, "3D_02T", 0.0f}}},
        ArtCase{"CodeAboveTheFlowersDrawsNoFace", 144, STYLE_FACE_UP, 0, 4, 0, true,
                {{'B', 4, 0, "3D_02T", 0.0f}}},
        ArtCase{"ErrorValueDrawsNoFace", -3, STYLE_DISCARD, 0, 4, 0, true,
                {{'B', 0, 0, "3D_02T", 0.0f}}},
        ArtCase{"NonFlowerInTheFlowerRowDrawsNoFace", 8, STYLE_FLOWER, 0, 4, 0, true,
                {{'B', 16, 0, "3D_02T", 0.0f}}},
        ArtCase{"UnknownStyleDrawsNothing", 8, 7, 0, 4, 0, true, {}},
        ArtCase{"SeatOutsideTheTableDrawsNothing", 8, STYLE_FACE_UP, 4, 2, 0, true, {}}),
    [](const ::testing::TestParamInfo<ArtCase>& info) { return info.param.name; });

TEST(TileArt, FaceIndexByValueAndStyle) {
    struct Case {
        int32_t style;
        int16_t value;
        int32_t face;
    };
    // Up to 135 four codes share a face, so 107 gives 26 and 108 gives 27. From 136 on each code
    // has its own: 136 gives 34 and 143 gives 41, or 0 and 7 in the flower style, which counts
    // from the first flower. Face 42 is the back for a hidden tile lying face up; -1 means no
    // face.
    const Case cases[] = {{STYLE_FACE_UP, -2, 42},  {STYLE_STANDING, 0, 0},  {STYLE_STANDING, 107, 26},
                          {STYLE_DISCARD, 108, 27}, {STYLE_DISCARD, 136, 34}, {STYLE_DISCARD, 143, 41},
                          {STYLE_FLOWER, 136, 0},   {STYLE_FLOWER, 143, 7},   {STYLE_FLOWER, -2, -1},
                          {STYLE_FACE_UP, -1, -1},  {STYLE_FACE_UP, 144, -1}, {STYLE_FACE_UP, -4, -1}};
    for (const Case& c : cases) EXPECT_EQ(tileFaceIndex(c.style, c.value), c.face) << c.style << "/" << c.value;
}

TEST(TileArt, AMissingPictureIsLeftOutAndLogged) {
    vtl::LogCapture log;
    TileDesc desc;
    desc.value = 8;
    desc.style = STYLE_STANDING;
    // With no descriptions at all both lookups fail. The two log lines show that a missing face
    // does not stop the search for the body, here sub-type 3 for a standing tile of seat 0.
    const std::vector<ImageItem> items = tileImageItems(desc, ResourceDescriptions(), true);
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(log.contains("Cannot get the description for resource of tileface , type = 4"));
    EXPECT_TRUE(log.contains("Cannot get the description of resource type (1,3)"));
}

}  // namespace
