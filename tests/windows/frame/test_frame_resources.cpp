/*
 * Checks the built layout files and pictures on disk, without making a window. Layouts are parsed
 * as plain XML into a map from object name to class, subclass and bitmap, which the layout tests
 * then search for the ids and classes they expect. The bitmap tests load the pictures and probe
 * single pixels for magenta, the colour that marks what is cut away from the frame and its
 * buttons.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "WindowsTestHost.h"

namespace {

std::string built(const std::string& file) { return windowstest::builtResources() + "/" + file; }

// A field is left empty when the layout gives no such attribute or bitmap, so comparing it with an
// expected class fails cleanly instead of throwing.
struct LayoutObject {
    std::string cls;
    std::string subclass;
    std::string bitmap;  // a bitmap button's picture
};

// Every named object of a layout file, by name.
std::map<std::string, LayoutObject> readLayout(const std::string& file) {
    // Walks the tree with a stack of its own in place of recursion. If the file does not load, the
    // expectation fails and the walk finds nothing, so the caller gets an empty map and its own
    // checks fail next.
    std::map<std::string, LayoutObject> objects;
    wxXmlDocument document;
    EXPECT_TRUE(document.Load(wxString::FromUTF8(built(file)))) << file;
    std::vector<const wxXmlNode*> pending = {document.GetRoot()};
    while (!pending.empty()) {
        const wxXmlNode* node = pending.back();
        pending.pop_back();
        // The root pointer is null when the document did not load.
        if (!node) continue;
        if (node->GetName() == "object" && node->HasAttribute("name")) {
            // Names are taken as unique: a second object of the same name would write over the
            // class and subclass of the one visited before it.
            LayoutObject& o = objects[node->GetAttribute("name").utf8_string()];
            o.cls = node->GetAttribute("class").utf8_string();
            o.subclass = node->GetAttribute("subclass").utf8_string();
            // The picture is looked for among direct children only, and the white space around the
            // file name is trimmed at both ends.
            for (const wxXmlNode* c = node->GetChildren(); c; c = c->GetNext())
                if (c->GetName() == "bitmap") o.bitmap = c->GetNodeContent().Trim().Trim(false).utf8_string();
        }
        // Children are queued for unnamed nodes too, since named objects can sit inside nodes that
        // have no name.
        for (const wxXmlNode* c = node->GetChildren(); c; c = c->GetNext()) pending.push_back(c);
    }
    return objects;
}

TEST(TableWindowLayout, HoldsEveryIdItsWindowsFind) {
    const auto objects = readLayout("MahjongFrame.xrc");
    const std::map<std::string, std::string> panels = {
        {"ID_MAHJONG_PANEL", "QXMahjongPanel"},          {"ID_MAHJONG_TITLE_PANEL", "QXMahjongTitlePanel"},
        {"ID_MAHJONG_CHAT_PANEL", "QXChatPanel"},        {"ID_MAHJONG_SYSTEM_PANEL", "QXMJSystemPanel"},
        {"ID_MAHJONG_PLAYER_PANEL", "QXMahjongPlayerPanel"}, {"ID_MAHJONG_ZORVRANK_PANEL", "QXZorvRankPanel"}};
    for (const auto& [id, cls] : panels) {
        // The presence check has to come first, because at() throws on a missing id.
        ASSERT_TRUE(objects.count(id)) << id;
        EXPECT_EQ(objects.at(id).subclass, cls) << id;
    }
    ASSERT_TRUE(objects.count("ID_MAHJONG_FRAME"));
    EXPECT_EQ(objects.at("ID_MAHJONG_FRAME").cls, "wxFrame");
    for (const char* id : {"ID_MAHJONG_VIEW", "ID_MAHJONG_CHAT_BOX", "ID_MAHJONG_PLAYER_LISTCTRL"}) {
        ASSERT_TRUE(objects.count(id)) << id;
        EXPECT_EQ(objects.at(id).cls, "unknown") << id << " is a placeholder";
    }
    ASSERT_TRUE(objects.count("ID_MJ_CHAT_INPUT_COMBOX"));
    EXPECT_EQ(objects.at("ID_MJ_CHAT_INPUT_COMBOX").cls, "wxComboBox");
    const std::set<std::string> buttons = {
        "ID_MJ_TITLE_SETTING", "ID_MJ_TITLE_HELP", "ID_MJ_TITLE_MIN", "ID_MJ_TITLE_RESTORE",
        "ID_MJ_TITLE_EXIT", "ID_MJ_TITLE_MUTE", "ID_MJ_TITLE_NOMUTE", "ID_MJ_SYSTEM_CASHIER",
        "ID_MJ_SYSTEM_HISTORY", "ID_MJ_SYSTEM_AUTOPLAY", "ID_MJ_SYSTEM_EXIT", "ID_CHAT_TITLE_OPEN",
        "ID_CHAT_TITLE_CLOSE", "ID_MAHJONG_PLAYER_OPEN", "ID_MAHJONG_PLAYER_CLOSE",
        "ID_ZORVRANK_OPEN", "ID_ZORVRANK_CLOSE", "ID_ZORVRANK_FINAL"};
    for (const std::string& id : buttons) {
        ASSERT_TRUE(objects.count(id)) << id;
        EXPECT_EQ(objects.at(id).cls, "wxBitmapButton") << id;
    }
    // Covers every bitmap button in the layout, including those not in the list above.
    for (const auto& [id, o] : objects) {
        if (o.cls == "wxBitmapButton") {
            EXPECT_FALSE(o.bitmap.empty()) << id << " has no bitmap";
        }
    }
}

struct WindowLayout {
    const char* file;
    const char* frame;
    const char* panel;
    const char* panelClass;
};

TEST(WindowLayouts, EachHoldsItsFrameAndPanel) {
    const WindowLayout layouts[] = {
        {"CashierFrame.xrc", "ID_CASHIER_FRAME", "ID_CASHIER_PANEL", "QXCashierPanel"},
        {"TicketFrame.xrc", "ID_TICKET_FRAME", "ID_TICKET_PANEL", "QXTicketPanel"},
        {"BalanceFrame2.xrc", "ID_MAHJONG_BALANCE_FRAME2", "ID_MAHJONG_BALANCE_PANEL2", "QXBalancePanel2"},
        {"TourResultFrame.xrc", "ID_TOURRESULT_FRAME", "ID_TOURRESULT_PANEL", "QXTourResultPanel"},
        {"TingOptionFrame.xrc", "ID_TINGOPTION_FRAME", "ID_TINGOPTION_PANEL", "QXTingOptionPanel"},
    };
    for (const WindowLayout& l : layouts) {
        const auto objects = readLayout(l.file);
        ASSERT_TRUE(objects.count(l.frame)) << l.file;
        EXPECT_EQ(objects.at(l.frame).cls, "wxFrame") << l.file;
        ASSERT_TRUE(objects.count(l.panel)) << l.file;
        EXPECT_EQ(objects.at(l.panel).subclass, l.panelClass) << l.file;
    }
}

// The match is exact: a pixel of 254, 0, 255 is not magenta.
bool isMagenta(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 255;
}

TEST(TableWindowBitmaps, BackgroundIsCutToTheFramesShape) {
    wxImage background(wxString::FromUTF8(built("mahjongbak.bmp")));
    ASSERT_TRUE(background.IsOk());
    EXPECT_EQ(background.GetSize(), wxSize(1024, 738));
    // With a size of 1024 x 738 the last column is 1023 and the last row 737.
    for (const wxPoint corner : {wxPoint(0, 0), wxPoint(1023, 0), wxPoint(0, 737), wxPoint(1023, 737)})
        EXPECT_TRUE(isMagenta(background, corner.x, corner.y)) << corner.x << "," << corner.y;
    // The point 14, 14 lies close to the corner, so it limits how far the cut may reach into the
    // frame.
    for (const wxPoint inside : {wxPoint(512, 15), wxPoint(400, 400), wxPoint(14, 14), wxPoint(900, 300)})
        EXPECT_FALSE(isMagenta(background, inside.x, inside.y)) << inside.x << "," << inside.y;
    EXPECT_TRUE(wxImage(wxString::FromUTF8(built("logo1.ico")), wxBITMAP_TYPE_ICO).IsOk());
}

struct Strip {
    const char* file;
    int parts;
};

TEST(TableWindowBitmaps, ButtonStripsHoldTheirPartsOnTheMask) {
    const Strip strips[] = {{"mahjongmute.bmp", 4},     {"mahjongnomute.bmp", 4}, {"mahjongset.bmp", 4},
                            {"mahjonghelp.bmp", 4},     {"mahjongmin.bmp", 4},    {"mahjongrestore.bmp", 4},
                            {"mahjongclose.bmp", 4},    {"mahjongcashier.bmp", 5}, {"mahjonghistory.bmp", 4},
                            {"mahjongexit.bmp", 4},     {"mahjongautoplay.bmp", 4}};
    for (const Strip& s : strips) {
        wxImage strip(wxString::FromUTF8(built(s.file)));
        ASSERT_TRUE(strip.IsOk()) << s.file;
        // A remainder would make the division below round down, and each later part would start
        // further from its true edge.
        ASSERT_EQ(strip.GetWidth() % s.parts, 0) << s.file;
        const int w = strip.GetWidth() / s.parts;
        // For a strip of 250 pixels in 5 parts w is 50, so part 1 spans 50 to 99 and its middle is
        // probed at 75.
        for (int part = 0; part < s.parts; ++part) {
            // Each part's corners are cut away; its middle is the button.
            EXPECT_TRUE(isMagenta(strip, part * w, 0)) << s.file << " part " << part;
            EXPECT_TRUE(isMagenta(strip, part * w + w - 1, strip.GetHeight() - 1)) << s.file << " part " << part;
            EXPECT_FALSE(isMagenta(strip, part * w + w / 2, strip.GetHeight() / 2)) << s.file << " part " << part;
        }
    }
}

}  // namespace
