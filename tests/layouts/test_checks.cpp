#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LayoutTexts.h"
#include "TestFiles.h"
#include "layouts/ClassCheck.h"
#include "layouts/Fit.h"
#include "layouts/ValueCheck.h"

namespace {

using namespace layout_texts;

std::string verdictOn(const std::string& text) { return layout_texts::verdictOn(text, layoutValueBeyondScreen); }

TEST(LayoutValues, NumbersBeyondWhatAScreenHoldsAreNamedWithTheirLine) {
    expectVerdicts({
        // The table frame's title panel the toolkit had GTK draw with a negative height.
        {"the issue's position", buttonWith("<pos>-2147483648,2147483647</pos>"),
         "pos \"-2147483648,2147483647\" on line 3 is beyond what a screen holds: -32767 to 32767"},
        {"positions at the bound", buttonWith("<pos>-32767,32767</pos>"), ""},
        {"a position past it", buttonWith("<pos>0,32768</pos>"), "pos \"0,32768\""},
        {"a position before it", buttonWith("<pos>-32768,0</pos>"), "pos \"-32768,0\""},
        {"sizes at the bound", buttonWith("<size>32767,32767</size>"), ""},
        {"a size past it", buttonWith("<size>32768,30</size>"),
         "size \"32768,30\" on line 3 is beyond what a screen holds: -1 (the default) or 0 to 32767"},
        {"the issue's values as a size", buttonWith("<size>2147483647,2147483647</size>"), "size"},
        {"the default size", buttonWith("<size>-1,-1</size>"), ""},
        {"a negative size", buttonWith("<size>-50,-7</size>"), "size \"-50,-7\""},
        {"a size of -2", buttonWith("<size>-2,20</size>"), "size \"-2,20\""},
        {"dialog units at their bound", buttonWith("<pos>-8191,8191d</pos><size>8191,8191d</size>"), ""},
        {"dialog units past it", buttonWith("<size>8192,10d</size>"),
         "size \"8192,10d\" on line 3 is beyond what a screen holds: -1 (the default) or 0 to 8191 dialog units"},
        {"a border in dialog units", sizerItemWith("<border>9000d</border>"), "border \"9000d\""},
        {"a border past the bound", sizerItemWith("<border>2147483647</border>"), "border"},
        {"a border, an option and a minimal size", sizerItemWith("<option>1</option><border>4</border>"
                                                                 "<minsize>20,-1</minsize>"), ""},
        {"a minimal size past the bound", sizerItemWith("<minsize>5,2147483647</minsize>"), "minsize"},
        {"a maximal size past the bound", buttonWith("<maxsize>40000,10</maxsize>"), "maxsize"},
        {"an option past the bound", sizerItemWith("<option>2147483647</option>"),
         "option \"2147483647\" on line 3 is beyond what a screen holds: 0 to 32767"},
        {"a negative option", sizerItemWith("<option>-1</option>"), "option"},
        {"gaps past the bound", buttonWith("</object><object class=\"wxGridSizer\"><vgap>70000</vgap>"),
         "vgap"},
        {"a cell far down", sizerItemWith("<cellpos>2000000000,3</cellpos>"), "cellpos"},
        {"a cell and its span", sizerItemWith("<cellpos>3,4</cellpos><cellspan>1,2</cellspan>"), ""},
        {"growable columns with their weights", buttonWith("</object><object class=\"wxFlexGridSizer\">"
                                                           "<growablecols>0:1,1:40000</growablecols>"),
         "growablecols \"0:1,1:40000\""},
        {"a status bar's fields", buttonWith("</object><object class=\"wxStatusBar\"><fields>2000000000</fields>"),
         "fields"},
        // Read as the toolkit reads them: spaces and a sign before the digits,
        // numbers beyond a long's, the first and the last of three.
        {"spaces and a sign", buttonWith("<pos> 5,+40000</pos>"), "pos \" 5,+40000\""},
        {"beyond a long", buttonWith("<size>-99999999999999999999,20</size>"), "size"},
        {"a number in the middle", buttonWith("<pos>1,99999,2</pos>"), "pos"},
        {"a text after a comment", buttonWith("<pos><!-- moved -->-2147483648,0</pos>"), "pos"},
        {"a text in CDATA", buttonWith("<pos><![CDATA[-2147483648,0]]></pos>"), "pos"},
        // No number: the toolkit says so in the log and takes its default.
        {"words", buttonWith("<size>four,three</size><pos>left</pos>"), ""},
        // Styles are names to the toolkit; a number is an unknown flag it logs.
        {"a style number", buttonWith("<style>2147483647</style>"), ""},
        // A font's numbers are the font check's own.
        {"a font's size and weight", buttonWith("<font><size>1e30</size><weight>5000</weight></font>"), ""},
        {"an image list's size", buttonWith("<imagelist><size>16,70000</size></imagelist>"), "size"},
        {"a bitmap's default size", buttonWith("<bitmap default_size=\"70000,16\">b.png</bitmap>"),
         "bitmap default_size \"70000,16\""},
        // Id ranges, made one id at a time up to the largest.
        {"an id range", "<resource><ids-range name=\"r\" size=\"10\" start=\"100\"/>"
                        "<object class=\"wxPanel\" name=\"r[3]\"/></resource>", ""},
        {"an id range of 2^31 ids", "<resource><ids-range name=\"r\" size=\"2000000000\"/></resource>",
         "ids-range size \"2000000000\" on line 1"},
        {"an id range at the end of the ids", "<resource><ids-range name=\"r\" start=\"2147483646\"/></resource>",
         "ids-range start"},
        {"a negative id range", "<resource><ids-range name=\"r\" size=\"-1\"/></resource>", "ids-range size"},
        {"an index far along a range", "<resource><object class=\"wxPanel\" name=\"r[99999]\"/></resource>",
         "object name \"r[99999]\""},
        {"a name with brackets and no number", "<resource><object class=\"wxPanel\" name=\"r[x]\"/></resource>",
         ""},
        {"a long value, told short", buttonWith("<pos>" + std::string(100, '9') + "</pos>"),
         "pos \"9999999999999999999999999999999999999999...\" on line 3"},
    }, layoutValueBeyondScreen);
}

TEST(LayoutClasses, ObjectsOfClassesTheWindowsAreNotBuiltFromAreNamedWithTheirLine) {
    const std::string notBuilt = " is not one the module's windows are built from";
    std::vector<Case> cases = {
        // A tick at every value of the range: time quadratic in the range.
        {"a slider ticking every value", frameHolding("<object class=\"wxSlider\" name=\"S\"><style>wxSL_AUTOTICKS"
                                                       "</style><min>-32767</min><max>32767</max><tickfreq>1</tickfreq>"
                                                       "</object>"),
         "object class \"wxSlider\" on line 3" + notBuilt},
        // GTK refuses both ranges with its criticals on stderr.
        {"a spin control whose least is above its most",
         frameHolding("<object class=\"wxSpinCtrl\" name=\"S\"><min>10</min><max>0</max></object>"),
         "object class \"wxSpinCtrl\" on line 3" + notBuilt},
        {"a spin control of 2e9 digits", frameHolding("<object class=\"wxSpinCtrlDouble\" name=\"S\"><digits>"
                                                       "2000000000</digits><min>-1e300</min><max>1e300</max></object>"),
         "object class \"wxSpinCtrlDouble\" on line 3" + notBuilt},
        {"a made-up class", frameHolding("<object class=\"wxGadget\" name=\"G\"/>"), "object class \"wxGadget\""},
        {"a class told on its own line", frameHolding("\n\n<object class=\"wxSlider\"/>"),
         "object class \"wxSlider\" on line 5" + notBuilt},
        {"a class deep inside the module's", frameHolding("<object class=\"wxPanel\"><object class=\"wxBoxSizer\">"
                                                          "<object class=\"sizeritem\"><object class=\"wxGauge\"/>"
                                                          "</object></object></object>"),
         "object class \"wxGauge\""},
        // A subclass is made by its name, then taken for the object's class.
        {"a picture taken for a panel", frameHolding("<object class=\"wxPanel\" subclass=\"wxBitmap\"/>"),
         "object class \"wxPanel\" subclass \"wxBitmap\" on line 3" + notBuilt},
        {"a panel of the module's taken for a button",
         frameHolding("<object class=\"wxButton\" subclass=\"QXMahjongPanel\"/>"),
         "object class \"wxButton\" subclass \"QXMahjongPanel\""},
        {"a frame of the module's taken for a panel",
         frameHolding("<object class=\"wxPanel\" subclass=\"QXCashierFrame\"/>"), "subclass \"QXCashierFrame\""},
        {"a placeholder subclassed", frameHolding("<object class=\"unknown\" name=\"U\" subclass=\"QXChatPanel\"/>"),
         "object class \"unknown\" subclass \"QXChatPanel\""},
        // A reference is built by recursion into what it names: here itself.
        {"a reference to itself", frameHolding("<object_ref ref=\"LOOP\" name=\"LOOP\"/>"),
         "object_ref ref \"LOOP\" on line 3" + notBuilt},
        {"a reference making a button a slider",
         frameHolding("<object class=\"wxButton\" name=\"B\"/><object_ref ref=\"B\" class=\"wxSlider\"/>"),
         "object_ref ref \"B\""},
        // No class: the toolkit has no handler for it, and builds nothing.
        {"an object of no class", frameHolding("<object name=\"N\" subclass=\"wxBitmap\"><pos>1,1</pos></object>"), ""},
        // Only an object's class picks what is built.
        {"a class on a property", buttonWith("<label class=\"wxSlider\">x</label>"), ""},
        // What the module's windows are built from, as its layouts hold it.
        {"a sizer holding a list box", frameHolding("<object class=\"wxBoxSizer\"><object class=\"sizeritem\">"
                                                    "<object class=\"wxListBox\" name=\"L\"/></object></object>"),
         ""},
        {"a placeholder for a control of the module's", frameHolding("<object class=\"unknown\" name=\"U\"/>"), ""},
    };
    for (const char* control : {"wxPanel", "wxButton", "wxBitmapButton", "wxCheckBox", "wxComboBox", "wxListBox",
                                "wxTextCtrl"})
        cases.push_back({control, frameHolding(std::string("<object class=\"") + control + "\" name=\"C\"/>"), ""});
    for (const char* frame : {"QXCashierFrame", "QXTicketFrame"})
        cases.push_back({frame, std::string("<resource><object class=\"wxFrame\" subclass=\"") + frame +
                                    "\"/></resource>", ""});
    for (const char* panel : {"QXBalancePanel2", "QXCashierPanel", "QXChatPanel", "QXMJSystemPanel", "QXMahjongPanel",
                              "QXMahjongPlayerPanel", "QXMahjongTitlePanel", "QXTicketPanel", "QXTingOptionPanel",
                              "QXTourResultPanel", "QXZorvRankPanel"})
        cases.push_back({panel, frameHolding(std::string("<object class=\"wxPanel\" subclass=\"") + panel + "\"/>"),
                         ""});
    expectVerdicts(cases, layoutClassNotBuilt);
}

// The tests' own screen.
const wxSize kScreen(1280, 1024);

std::string fitOnScreen(const wxXmlNode& root) { return layoutItemsBeyondWindow(root, kScreen); }

// The shipped console's layout, its first (or every) `from` written `to`.
std::string consoleWith(const std::string& from, const std::string& to, bool every = false) {
    std::string text = readFile(MAHJONG_SOURCE_DIR "/resources/console.xrc");
    for (size_t at = text.find(from); at != std::string::npos;
         at = every ? text.find(from, at + to.size()) : std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A frame (line 3) whose box sizer, on line 4, holds `items`, after its own
// properties (an orientation, a minimal size).
std::string frameSizer(const std::string& properties, const std::string& items) {
    return frameHolding("\n<object class=\"wxBoxSizer\">" + properties + items + "</object>");
}

const std::string kColumn = "<orient>wxVERTICAL</orient>";

// A sizer item with its properties around `object` (a button of no size).
std::string item(const std::string& properties, const std::string& object = "<object class=\"wxButton\"/>") {
    return "<object class=\"sizeritem\">" + properties + object + "</object>";
}

std::string button(const std::string& size) { return "<object class=\"wxButton\"><size>" + size + "</size></object>"; }

// A panel named P, its properties first, holding a sizer (on a line of its
// own) with one item: a button with a border of 20 all round.
std::string panelOfFortyOne(const std::string& properties) {
    return "<object class=\"wxPanel\" name=\"P\">" + properties +
           "\n<object class=\"wxBoxSizer\">" + item("<flag>wxALL</flag><border>20</border>") + "</object></object>";
}

TEST(LayoutFit, SizersAskingMoreThanTheirWindowHoldsAreNamedWithTheirLine) {
    expectVerdicts({
        {"the shipped console", consoleWith("", ""), ""},
        // The numbers on the console's first list: its border on
        // three sides, and the second list's share of the column as large.
        {"a border of 300", consoleWith("<border>4</border>", "<border>300</border>"), ""},
        {"a border of 1000", consoleWith("<border>4</border>", "<border>1000</border>"),
         "the sizer on line 9 needs at least 2001 x 2011 pixels for its items, more than a screen holds: 1280 x 1024"},
        {"a border of 32767", consoleWith("<border>4</border>", "<border>32767</border>"),
         "the sizer on line 9 needs at least 65535 x 65545 pixels"},
        {"every bordered item at least 32767 x 32767",
         consoleWith("<border>4</border>", "<border>4</border><minsize>32767,32767</minsize>", true),
         "the sizer on line 9 needs at least 32780 x 98317 pixels"},
        // Along a row the widths add up, across it the largest height counts.
        {"a row as wide as the screen", frameSizer("", item("", button("640,1024")) + item("", button("640,7"))), ""},
        {"a row a pixel wider", frameSizer("", item("", button("640,1024")) + item("", button("641,7"))),
         "the sizer on line 4 needs at least 1281 x 1024 pixels for its items, more than a screen holds: 1280 x 1024"},
        // An orientation of no text is the toolkit's default, a row.
        {"a row of an empty orientation", frameSizer("<orient></orient>", item("", button("700,10")) +
                                                                               item("", button("700,10"))),
         "the sizer on line 4 needs at least 1400 x 10 pixels"},
        {"a column a pixel taller", frameSizer(kColumn, item("", button("1280,512")) + item("", button("9,513"))),
         "needs at least 1280 x 1025 pixels"},
        {"a column nested in a row", frameSizer("", item("", "<object class=\"wxBoxSizer\">" + kColumn +
                                                             item("", button("700,600")) + item("", button("5,600")) +
                                                             "</object>") + item("", button("581,1"))),
         "the sizer on line 4 needs at least 1281 x 1200 pixels"},
        // Borders count on the sides the flags name.
        {"borders left and right",
         frameSizer("", item("<flag>wxLEFT|wxRIGHT</flag><border>600</border>", button("80,10"))), ""},
        {"borders west and east",
         frameSizer("", item("<flag>wxWEST | wxEAST</flag><border>601</border>", button("80,10"))),
         "needs at least 1282 x 10 pixels"},
        {"borders all round", frameSizer("", item("<flag>wxALL</flag><border>507</border>", button("10,10"))), ""},
        {"borders above and below",
         frameSizer("", item("<flag>wxTOP|wxBOTTOM</flag><border>508</border>", button("10,10"))),
         "needs at least 10 x 1026 pixels"},
        {"a border on no side", frameSizer("", item("<flag>wxEXPAND</flag><border>32767</border>")), ""},
        {"a border in dialog units, a pixel each at least",
         frameSizer("", item("<flag>wxLEFT</flag><border>1281d</border>", button("0,0"))), "needs at least 1281 x 0"},
        {"a border the toolkit cannot read",
         frameSizer("", item("<flag>wxALL</flag><border>12px</border>", button("1280,1024"))), ""},
        // Every stretching item gets its least at its share.
        {"two equal shares", frameSizer(kColumn, item("<option>1</option>", button("0,512")) +
                                                     item("<option>1</option>", button("0,0"))),
         ""},
        {"a share twice as large", frameSizer(kColumn, item("<option>1</option>", button("0,512")) +
                                                          item("<option>2</option>", button("0,0"))),
         "needs at least 0 x 1536 pixels"},
        // A window the layout gives no size takes a pixel at least.
        {"a share stretching an unsized button", frameSizer("", item("<option>1</option>") +
                                                                    item("<option>32767</option>", button("0,0"))),
         "needs at least 32768 x 1 pixels"},
        {"the sizer's own minimal size", frameSizer("<minsize>1281,-1</minsize>", ""),
         "needs at least 1281 x 0 pixels"},
        // A sizer item's minimal size takes its window's place, not its sizer's.
        {"an item's minimal size over its window's size",
         frameSizer("", item("<minsize>10,10</minsize>", button("5000,10"))), ""},
        {"an item's minimal size", frameSizer("", item("<minsize>1281,-1</minsize>")),
         "needs at least 1281 x 1 pixels"},
        {"an item's minimal size around a sizer",
         frameSizer("", item("<minsize>5000,5000</minsize>", "<object class=\"wxBoxSizer\"/>")), ""},
        // A panel holds the size it is given; a frame is fitted to its sizer.
        {"a panel large enough", frameSizer("", item("", panelOfFortyOne("<size>41,41</size>"))), ""},
        {"a panel too small", frameSizer("", item("", panelOfFortyOne("<size>100,30</size>"))),
         "the sizer on line 5 needs at least 41 x 41 pixels for its items, more than its window \"P\" holds: 100 x 30"},
        {"a panel given a width only", frameHolding(panelOfFortyOne("<size>40,-1</size>")),
         "more than its window \"P\" holds: 40 x 1024"},
        {"a panel held to its item's minimal size",
         frameSizer("", item("<minsize>10,10</minsize>", panelOfFortyOne(""))),
         "more than its window \"P\" holds: 10 x 10"},
        {"a panel sized in dialog units", frameHolding(panelOfFortyOne("<size>10,10d</size>")), ""},
        {"a panel of no size", frameHolding(panelOfFortyOne("")), ""},
        {"a frame given a small size", frameHolding("<size>10,10</size><object class=\"wxBoxSizer\">" +
                                                    item("<flag>wxALL</flag><border>20</border>") + "</object>"),
         ""},
        {"the second frame's sizer", "<resource><object class=\"wxFrame\" name=\"A\"><object class=\"wxBoxSizer\"/>"
                                     "</object>\n<object class=\"wxFrame\" name=\"B\">\n<object class=\"wxBoxSizer\">" +
                                         item("<minsize>1281,-1</minsize>") + "</object></object></resource>",
         "the sizer on line 3 needs at least 1281 x 1 pixels"},
    }, fitOnScreen);
}

TEST(LayoutValues, EveryShippedLayoutHoldsOnlyWhatAScreenHolds) {
    size_t layouts = 0;
    // The table frame is 1024 x 738: the module's windows are made for a
    // screen at least 1024 x 768.
    const auto onSmallScreen = [](const wxXmlNode& root) { return layoutItemsBeyondWindow(root, wxSize(1024, 768)); };
    for (const auto& entry : std::filesystem::directory_iterator(MAHJONG_SOURCE_DIR "/resources")) {
        if (entry.path().extension() != ".xrc") continue;
        ++layouts;
        EXPECT_EQ("", verdictOn(readFile(entry.path().string()))) << entry.path();
        EXPECT_EQ("", layout_texts::verdictOn(readFile(entry.path().string()), onSmallScreen)) << entry.path();
    }
    EXPECT_EQ(7u, layouts) << "the six window layouts and the console's";
}

}  // namespace
