/*
 * Builds a grid of tile nodes and a column of text nodes and draws them into an in-memory bitmap,
 * so that frames need no window. The constructor gets a body and faces, cut from art sheets or
 * painted here, makes its renderer the current one, and has build() turn the pictures into nodes.
 * It then draws one full frame. After that nudgeOneTile() makes a small change and render() draws
 * it.
 */
#include "BenchScene.h"

#include "scene/GDIRenderSystem.h"

#ifdef BENCH_WITH_ART_DESCRIPTION
#include "table/art/ResourceDescriptionReader.h"
#include "table/art/ResourceDescriptions.h"
#include "vtl/Text.h"
#endif

namespace {

constexpr int kFaceCount = 43;
// Painted bodies are 49 by 66, so columns leave a gap of 3 pixels while rows overlap by 4. Ten
// full rows (180 tiles) fit the window's height of 698; an eleventh starts at y 640 and is cut off
// by the lower edge.
constexpr int kColumns = 18;
constexpr int kColumnStep = 52;
constexpr int kRowStep = 62;
constexpr int kTextCount = 12;

}  // namespace

// A tile body and the faces to put on it, with the sheet they are cut from.
struct BenchScene::Pictures {
    ImageItem body;
    // Must not be empty when build() runs: it takes an index modulo the size.
    std::vector<ImageItem> faces;
};

BenchScene::BenchScene(int tiles, int offstage)
    : renderer_(std::make_unique<GDIRenderer>(nullptr, kWidth, kHeight)),
      backgroundBitmap_(kWidth, kHeight, 24),
      background_(backgroundBitmap_),
      targetBitmap_(kWidth, kHeight, 24),
      target_(targetBitmap_) {
    background_.SetBackground(wxBrush(wxColour(112, 89, 57)));
    background_.Clear();
    GDIRenderSystem* system = GDIRenderSystem::instance();
    // The texts made in build() ask for their font by this name, so it is registered before them.
    FontDesc font;
    font.name = "simsun";
    font.face = "Arial";
    font.size = 15.0f;
    system->loadFont(font);

    Pictures pictures;
    if (!cutFromArt(pictures)) paintOwnArt(pictures);
    system->setCurrentRenderer(renderer_.get());
    build(pictures, tiles, offstage);
    render({{0, 0, kWidth, kHeight}});
}

BenchScene::~BenchScene() {
    // The nodes go while renderer_ is still alive, since members are destroyed after this body.
    GDIRenderSystem::instance()->setCurrentRenderer(nullptr);
    nodes_.clear();
}

bool BenchScene::cutFromArt(Pictures& pictures) {
#ifdef BENCH_WITH_ART_DESCRIPTION
    std::string dir = BENCH_ART_DIR;
    std::vector<ResourceDescription> list;
    if (!readResourceDescriptions(vtl::widePath(dir + "/resourceinfo.xml"), list)) return false;
    ResourceDescriptions descriptions(std::move(list));
    const ResourceDescription* body = descriptions.find(1, 4);
    if (!body || !descriptions.getDescription(1, 4, 0, pictures.body)) return false;
    pictures.body.imageName = ResourceDescriptions::getImageName(*body, true);
    for (int face = 0; face < kFaceCount; ++face) {
        ImageItem item;
        // A face without a description is skipped, so the list can be shorter than kFaceCount;
        // build() cycles through what is there.
        if (descriptions.getTileFaceDescription(4, face, item)) pictures.faces.push_back(item);
    }
    if (pictures.faces.empty()) return false;
    GDIRenderSystem* system = GDIRenderSystem::instance();
    system->loadImageFile("3D_02T", dir + "/3D_02.tif", true);
    system->loadImageFile("3D_02", dir + "/3D_02.tif", false);
    auto sheet = system->findImage("3D_02T");
    if (!sheet || !sheet->image.isValid()) return false;
    artSource_ = "generated art sheets via resourceinfo.xml";
    return true;
#else
    (void)pictures;
    return false;
#endif
}

void BenchScene::paintOwnArt(Pictures& pictures) {
    // Tile-sized pictures of the sheets' kind: an alpha-edged body, faces
    // side by side.
    constexpr int kBodyW = 49, kBodyH = 66, kFaceW = 43, kFaceH = 55;
    // 1849 by 121 pixels: the body in the top left corner, the row of faces below it from y 66.
    wxImage sheet(kFaceW * kFaceCount, kBodyH + kFaceH);
    sheet.InitAlpha();
    for (int y = 0; y < sheet.GetHeight(); ++y) {
        for (int x = 0; x < sheet.GetWidth(); ++x) {
            bool edge = (y < kBodyH) && (x < 2 || y < 2 || x >= kBodyW - 2 || y >= kBodyH - 2);
            // The casts keep the low eight bits, so the colours repeat across the sheet: at x 52
            // red is 260 - 256 = 4.
            sheet.SetRGB(x, y, static_cast<unsigned char>(x * 5), static_cast<unsigned char>(200 - y),
                         static_cast<unsigned char>(x ^ y));
            sheet.SetAlpha(x, y, edge ? 96 : 255);
        }
    }
    GDIRenderSystem::instance()->storeImage("bench", sheet, true);
    pictures.body.dst = {0, 0, kBodyW, kBodyH};
    pictures.body.src = {0, 0, kBodyW, kBodyH};
    pictures.body.imageName = "bench";
    for (int face = 0; face < kFaceCount; ++face) {
        ImageItem item;
        item.depth = -0.4f;
        item.dst = {3, 3, 3 + kFaceW, 3 + kFaceH};
        // Left, top, right, bottom: face 1 is cut from {43, 66, 86, 121}.
        item.src = {face * kFaceW, kBodyH, (face + 1) * kFaceW, kBodyH + kFaceH};
        item.imageName = "bench";
        pictures.faces.push_back(item);
    }
    artSource_ = "in-memory sheet painted by the benchmark";
}

void BenchScene::build(const Pictures& pictures, int tiles, int offstage) {
    onstage_ = tiles;
    for (int i = 0; i < tiles + offstage; ++i) {
        auto node = std::make_unique<GDIRenderNode>();
        int row = i / kColumns;
        // The row number runs on from the on-stage tiles: with 144 of them the first off-stage
        // tile is in row 8, at y 798 + 496 = 1294.
        int y = i < tiles ? 20 + row * kRowStep : kHeight + 100 + row * kRowStep;
        node->setPosition(20 + (i % kColumns) * kColumnStep, y, -1.0f - 0.01f * row);
        node->addImage(pictures.body);
        node->addImage(pictures.faces[i % pictures.faces.size()]);
        nodes_.push_back(std::move(node));
    }
    for (int i = 0; i < kTextCount; ++i) {
        auto node = std::make_unique<GDIRenderNode>();
        node->setPosition(860, 20 + i * 50, -10.0f);
        TextItem text;
        text.text = L"Player " + std::to_wstring(i + 1) + L"  $" + std::to_wstring(1000 * (i + 1));
        text.fontName = "simsun";
        text.colour = 0x00FFFFFF;
        node->addText(text);
        nodes_.push_back(std::move(node));
    }
}

void BenchScene::render(DirtySet dirty) { renderer_->renderFrame(target_, &background_, dirty); }

void BenchScene::nudgeOneTile() {
    // On-stage tiles come first in nodes_, so a third of their count picks one of them: with 144
    // tiles, node 48, in row 2 and column 12.
    nodes_[onstage_ / 3]->moveBy(nudge_, 0, 0.0f);
    nudge_ = -nudge_;
}
