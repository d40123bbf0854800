/*
 * Runs small XRC layouts through two checks and compares the reason each gives for refusing one;
 * an empty reason means the layout is taken. One check, layoutValueBeyondScreen, looks at numbers
 * in positions, sizes, borders, gaps, cells and id ranges, the other, layoutClassNotBuilt, at the
 * class and subclass of objects. The helpers from LayoutTexts.h wrap a fragment into a whole
 * layout, which fixes the line number the reason has to name. The last test puts the real layouts
 * in the resources directory through the number check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LayoutTexts.h"
#include "TestFiles.h"
#include "session/core/LayoutClasses.h"
#include "session/core/LayoutValues.h"

namespace {

using namespace layout_texts;

// This one-argument form hides the helper of the same name that the using directive brings in, so
// the call here, and the one in the class test, must name layout_texts in full. Unqualified, the
// call would find only this function and fail to compile.
std::string verdictOn(const std::string& text) { return layout_texts::verdictOn(text, layoutValueBeyondScreen); }

TEST(LayoutValues, NumbersBeyondWhatAScreenHoldsAreNamedWithTheirLine) {
    // The rows stand on both sides of a bound where there is one: a position of 32767 is taken and
    // 32768 refused, a size of -1 is the default while -2 is refused. The expected text is only a
    // part of the reason, so a row can spell out the whole sentence or just the name of the
    // offending element.
    struct Case {
        const char* what;
        std::string layout;
        const char* verdict;  // a part of the reason; empty: taken
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const std::string verdict = verdictOn(c.layout);
        // An empty expected text needs its own branch: find would report an empty string as
        // present in whatever reason came back, and the row would pass even for a refused layout.
        if (*c.verdict)
            EXPECT_NE(verdict.find(c.verdict), std::string::npos) << c.what << ": " << verdict;
        else
            EXPECT_EQ("", verdict) << c.what;
    }
}

// What counts is the class together with its subclass. wxButton alone is taken and so is
// QXMahjongPanel on a wxPanel, but QXMahjongPanel on a wxButton is refused. The placeholder class
// unknown is likewise taken alone and refused with a subclass. References are refused whatever
// they name, even when the target is a plain button. An object without a class passes, and a class
// attribute on something other than an object, such as a label, is not looked at.
TEST(LayoutClasses, ObjectsOfClassesTheWindowsAreNotBuiltFromAreNamedWithTheirLine) {
    struct Case {
        std::string what;
        std::string layout;
        std::string verdict;  // a part of the reason; empty: taken
    };
    const std::string notBuilt = " is not one the module's windows are built from";
    // A vector of strings instead of the fixed array used above, because the loops below append
    // rows whose layouts are put together at run time.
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
    // The plain classes that have to pass without a subclass. A class that a new window needs
    // belongs here as well as in the check, or its acceptance goes untested.
    for (const char* control : {"wxPanel", "wxButton", "wxBitmapButton", "wxCheckBox", "wxComboBox", "wxListBox",
                                "wxTextCtrl"})
        cases.push_back({control, frameHolding(std::string("<object class=\"") + control + "\" name=\"C\"/>"), ""});
    // Frames are written as the top object of their own resource instead of going through
    // frameHolding, which would put them inside another frame.
    for (const char* frame : {"QXCashierFrame", "QXTicketFrame"})
        cases.push_back({frame, std::string("<resource><object class=\"wxFrame\" subclass=\"") + frame +
                                    "\"/></resource>", ""});
    // The panels are accepted as subclasses of wxPanel. The expected text stays empty, so a name
    // the check does not know fails with the full reason, and the row's label says which panel it
    // was.
    for (const char* panel : {"QXBalancePanel2", "QXCashierPanel", "QXChatPanel", "QXMJSystemPanel", "QXMahjongPanel",
                              "QXMahjongPlayerPanel", "QXMahjongTitlePanel", "QXTicketPanel", "QXTingOptionPanel",
                              "QXTourResultPanel", "QXZorvRankPanel"})
        cases.push_back({panel, frameHolding(std::string("<object class=\"wxPanel\" subclass=\"") + panel + "\"/>"),
                         ""});
    for (const Case& c : cases) {
        // The same helper as in the number test, given the class check instead; the one-argument
        // form above would run the wrong check.
        const std::string verdict = layout_texts::verdictOn(c.layout, layoutClassNotBuilt);
        if (!c.verdict.empty())
            EXPECT_NE(verdict.find(c.verdict), std::string::npos) << c.what << ": " << verdict;
        else
            EXPECT_EQ("", verdict) << c.what;
    }
}

// Guards against bounds so tight that they refuse a layout the program ships. Only the numbers are
// checked here, not the classes.
TEST(LayoutValues, EveryShippedLayoutHoldsOnlyWhatAScreenHolds) {
    size_t layouts = 0;
    // The path is joined by literal concatenation, so MAHJONG_SOURCE_DIR has to be defined as a
    // quoted string. The walk does not descend into subdirectories.
    for (const auto& entry : std::filesystem::directory_iterator(MAHJONG_SOURCE_DIR "/resources")) {
        // The extension includes its dot, and the comparison is case sensitive; other resources
        // are passed over without being counted.
        if (entry.path().extension() != ".xrc") continue;
        ++layouts;
        EXPECT_EQ("", verdictOn(readFile(entry.path().string()))) << entry.path();
    }
    // The loop would pass without checking anything if no layout were found, so the count is
    // pinned. Adding or removing a layout in that directory means changing this number.
    EXPECT_EQ(7u, layouts) << "the six window layouts and the console's";
}

}  // namespace
