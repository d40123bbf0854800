// The art the build draws: every picture the table asks for is described,
// lies in the sheet its callers name and is painted there.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "TableTestHelpers.h"
#include "scene/RasterImage.h"
#include "table/art/ResourceDescriptionReader.h"
#include "table/art/ResourceDescriptions.h"

namespace {

// One row stands for each pairing of its sub-types with its frames, so three sub-types and four
// frames ask for twelve pictures.
struct Required {
    int type;
    std::vector<int> subTypes;
    std::vector<int> frames;
    const char* sheet;
    bool opaque;  // drawn from a sheet whose alpha is removed
};

// Both ends are included: range(0, 3) gives 0, 1, 2, 3. A last below first gives an empty vector.
std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

// The table is built on the first call and shared afterwards. A type takes several rows where its
// sub-types differ in frames, sheet or opacity: type 2 has 4 x 5 opaque pictures for sub-types 0
// to 3, and 5 for sub-type 4 that may hold transparent pixels.
const std::vector<Required>& required() {
    static const std::vector<Required> r = {
        {1, range(0, 19), {0, 3}, "3D_02.tif", false},
        {2, range(0, 3), range(0, 4), "3D_01.tif", true},
        {2, {4}, range(0, 4), "3D_01.tif", false},
        {3, range(0, 3), range(0, 3), "3D_01.tif", true},
        {4, range(0, 3), range(0, 3), "3D_01.tif", false},
        {5, range(0, 8), range(0, 3), "3D_02.tif", false},
        {15, {1, 3}, range(0, 2), "3D_01.tif", false},
        {15, {2, 8, 23, 24, 26, 27, 32}, {0}, "3D_01.tif", false},
        {15, {7}, range(0, 3), "3D_01.tif", true},
        {15, {36}, range(0, 20), "3D_01.tif", false},
        {15, range(44, 53), {0}, "3D_01.tif", false},
        {15, {11, 13, 14, 15, 16, 17, 18, 21, 22, 28, 29, 34, 35}, {0}, "3D_02.tif", false},
        {15, range(54, 58), {0}, "3D_02.tif", false},
    };
    return r;
}

// Decoding the sheets and reading the description happen once for the suite. The tests share the
// results through the static members and must not change them.
class GeneratedArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The TIFF handler has to be registered before LoadFile can decode the sheets.
        ensureImageHandlers();
        std::vector<ResourceDescription> list;
        ASSERT_TRUE(readResourceDescriptions(
            vtl::toUnicode(tabletest::builtResources() + "/resourceinfo.xml"), list));
        art = new ResourceDescriptions(list);
        for (const char* name : {"3D_01", "3D_02"}) {
            // The subscript creates an empty image under the bare name, and the reference lets
            // LoadFile fill it in place.
            wxImage& sheet = sheets[name];
            ASSERT_TRUE(sheet.LoadFile(tabletest::builtResources() + "/" + name + ".tif",
                                       wxBITMAP_TYPE_TIFF));
            // GetAlpha may be called only on an image that has an alpha channel, and the tests
            // below read it for each pixel.
            ASSERT_TRUE(sheet.HasAlpha()) << name;
        }
    }
    static void TearDownTestSuite() {
        // The suite owns the descriptions through a raw pointer, so they are freed here, after the
        // last test.
        delete art;
        sheets.clear();
    }

    static const wxImage& sheetOf(const std::string& image) {
        // Descriptions carry the extension while the map does not: "3D_02.tif" is cut at the dot
        // to "3D_02".
        return sheets[image.substr(0, image.find('.'))];
    }
    // Alpha of every pixel of the item's source.
    static std::vector<unsigned char> alphas(const wxImage& sheet, const ItemRect& src) {
        std::vector<unsigned char> a;
        // Right and bottom are exclusive, so a 32 by 30 source yields 960 values, row after row.
        for (int y = src.top; y < src.bottom; ++y)
            for (int x = src.left; x < src.right; ++x) a.push_back(sheet.GetAlpha(x, y));
        return a;
    }
    // Three colour bytes for each pixel in row order, so equal vectors mean the same painting.
    // Alpha is left out.
    static std::vector<unsigned char> pixels(const wxImage& sheet, const ItemRect& src) {
        std::vector<unsigned char> p;
        for (int y = src.top; y < src.bottom; ++y)
            for (int x = src.left; x < src.right; ++x)
                p.insert(p.end(), {sheet.GetRed(x, y), sheet.GetGreen(x, y), sheet.GetBlue(x, y)});
        return p;
    }

    static ResourceDescriptions* art;
    static std::map<std::string, wxImage> sheets;
};

ResourceDescriptions* GeneratedArt::art = nullptr;
std::map<std::string, wxImage> GeneratedArt::sheets;

TEST_F(GeneratedArt, EveryPictureTheTableReadsIsPaintedOnItsSheet) {
    for (const Required& r : required()) {
        for (int subType : r.subTypes) {
            // The description is fetched on its own for its sheet name, since the item filled
            // below does not receive one from getDescription.
            const ResourceDescription* d = art->find(r.type, subType);
            ASSERT_NE(d, nullptr) << "type " << r.type << " sub-type " << subType;
            EXPECT_EQ(d->image, r.sheet) << "type " << r.type << " sub-type " << subType;
            for (int frame : r.frames) {
                ImageItem item;
                ASSERT_TRUE(art->getDescription(r.type, subType, frame, item));
                const std::vector<unsigned char> a = alphas(sheetOf(d->image), item.src);
                // One pass gives both bounds: a highest alpha above 0 proves that something is
                // painted, and a lowest of 255 that no pixel is even partly transparent.
                const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
                EXPECT_GT(*hi, 0) << "nothing painted: " << r.type << "/" << subType << "/" << frame;
                if (r.opaque) {
                    // A sheet without alpha would show the raw colour of a transparent pixel, so
                    // these pictures must fill their whole rectangle.
                    EXPECT_EQ(*lo, 255) << r.type << "/" << subType << "/" << frame;
                }
            }
        }
    }
}

TEST_F(GeneratedArt, EveryFaceSetHoldsDistinctOpaqueFacesThatFitTheirTiles) {
    // Indexed by face set, this gives the type 1 sub-type whose tile carries the faces: sets 0 and
    // 1 both lie on body 0, set 6 on body 16.
    const int bodies[] = {0, 0, 1, 2, 3, 4, 16, 17, 18, 19};
    for (int set = 0; set < 10; ++set) {
        const ResourceDescription* d = art->find(0, set);
        ASSERT_NE(d, nullptr) << set;
        EXPECT_EQ(d->image, "3D_02.tif");
        const int faces = set >= 6 ? 8 : 43;  // the flower sheets hold the eight flowers
        // Emptied for each set, so a picture may recur in another set but not within its own.
        std::set<std::vector<unsigned char>> seen;
        ImageItem body;
        ASSERT_TRUE(art->getDescription(1, bodies[set], 0, body));
        for (int face = 0; face < faces; ++face) {
            ImageItem item;
            ASSERT_TRUE(art->getTileFaceDescription(set, face, item)) << set << "/" << face;
            const std::vector<unsigned char> a = alphas(sheetOf(d->image), item.src);
            EXPECT_EQ(*std::min_element(a.begin(), a.end()), 255) << set << "/" << face;
            // The insert reports false when an equal block of pixels is already there, which
            // exposes two faces painted alike.
            EXPECT_TRUE(seen.insert(pixels(sheetOf(d->image), item.src)).second)
                << "face " << face << " of set " << set << " repeats another";
            // Both destinations are measured from the same tile origin, so the four comparisons
            // prove that the face does not stick out of its body.
            EXPECT_GE(item.dst.left, body.dst.left);
            EXPECT_GE(item.dst.top, body.dst.top);
            EXPECT_LE(item.dst.right, body.dst.right) << set;
            EXPECT_LE(item.dst.bottom, body.dst.bottom) << set;
        }
    }
}

}  // namespace
