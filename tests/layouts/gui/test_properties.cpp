// The values the toolkit reads from a layout for the classes the module's
// windows are built from, and its fonts: with the toolkit started, since a
// colour's name and a system font are the toolkit's to know.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

#include "LayoutTexts.h"
#include "ShownLayouts.h"
#include "TestFiles.h"
#include "layouts/PropertyCheck.h"
#include "vtl/Log.h"

namespace {

using namespace layout_texts;
using namespace shown_layouts;

// Ties the shared table check to layoutPropertyRefused. A case with an empty verdict requires an
// empty answer, meaning the layout is taken; any other verdict has only to occur somewhere in the
// answer, so a case may quote just the part that matters to it.
void expectVerdicts(const std::vector<Case>& cases) { layout_texts::expectVerdicts(cases, layoutPropertyRefused); }

std::string objectWith(const std::string& className, const std::string& inner) {
    return frameHolding("<object class=\"" + className + "\" name=\"X\">" + inner + "</object>");
}

// The content holds exactly one entry, so 0 is the one valid index, -1 stands for no selection and
// 1 is already one past the end.
std::string listWith(const std::string& className, const std::string& inner) {
    return objectWith(className, "<content><item>a</item></content>" + inner);
}

// Writes the orient element even when `orient` is empty, so an empty text tests an empty value and
// not a missing element. `item` goes into the sizer item ahead of its button, which lets a case
// add a flag there.
std::string boxWith(const std::string& orient, const std::string& item) {
    return frameHolding("<object class=\"wxBoxSizer\"><orient>" + orient + "</orient><object class=\"sizeritem\">" +
                        item + "<object class=\"wxButton\" name=\"B\"/></object></object>");
}

// The middle of an answer, which reads: class, property, quoted value, line, this text, then what
// would be taken. It is a std::string so that the literals on either side of it can be joined with
// plus.
const std::string kNotTaken = " is not one the toolkit takes: ";

// Besides single values, these cases cover values that are wrong only beside another one. A
// checked value of 2 is refused for a plain check box and taken once the style has wxCHK_3STATE; a
// maxlength of 10 is taken for one line and refused with wxTE_MULTILINE. The box of plain spaces
// passes because the XML loader drops text made of white space alone, leaving an empty orient,
// whereas a CDATA section keeps it.
TEST(LayoutProperties, ChoicesTheToolkitAssertsOnAreRefused) {
    expectVerdicts({
        // The console's list box: the toolkit asserted "invalid index".
        {"a selection far past the items", listWith("wxListBox", "<selection>99999</selection>"),
         "wxListBox selection \"99999\" on line 3" + kNotTaken + "-1 (none) or the index of one of its 1 items"},
        {"a selection before the first", listWith("wxListBox", "<selection>-7</selection>"), "selection \"-7\""},
        {"a selection one past", listWith("wxComboBox", "<selection>1</selection>"), "wxComboBox selection \"1\""},
        {"a selection of an empty list", objectWith("wxListBox", "<selection>0</selection>"), "of its 0 items"},
        {"a selection of no number", listWith("wxListBox", "<selection>one</selection>"), "selection \"one\""},
        {"the first item", listWith("wxListBox", "<selection>0</selection>"), ""},
        {"no selection", listWith("wxComboBox", "<selection>-1</selection>"), ""},
        // An entry naming a class is made as a control with no parent.
        {"an entry naming a class", objectWith("wxListBox", "<content><item class=\"wxListBox\">a</item></content>"),
         "wxListBox content"},
        {"an object in the content", objectWith("wxComboBox", "<content><object class=\"wxComboBox\"/></content>"),
         "an entry of it names a class"},
        // A box is one orientation; the toolkit asserted on another.
        {"a diagonal box", boxWith("wxDIAGONAL", ""),
         "wxBoxSizer orient \"wxDIAGONAL\" on line 3" + kNotTaken + "\"wxDIAGONAL\" is no orientation"},
        {"a box both ways", boxWith("wxHORIZONTAL|wxVERTICAL", ""), "wxHORIZONTAL or wxVERTICAL, one of them"},
        {"a box of a flag", boxWith("wxALL", ""), "orient \"wxALL\""},
        {"a vertical box", boxWith("wxVERTICAL", ""), ""},
        {"a box of spaces", boxWith(" ", ""), ""},
        // Kept as a text, spaces name no orientation: the toolkit made a box of none.
        {"a box of kept spaces", boxWith("<![CDATA[ ]]>", ""), "wxHORIZONTAL or wxVERTICAL, one of them"},
        // Style pairs the controls assert on.
        {"two and three states", objectWith("wxCheckBox", "<style>wxCHK_2STATE|wxCHK_3STATE</style>"),
         "wxCheckBox style \"wxCHK_2STATE|wxCHK_3STATE\""},
        {"a third state for the user of two", objectWith("wxCheckBox", "<style>wxCHK_ALLOW_3RD_STATE_FOR_USER</style>"),
         "needs wxCHK_3STATE"},
        {"an undetermined box of two states", objectWith("wxCheckBox", "<checked>2</checked>"), "checked \"2\""},
        {"an undetermined box of three", objectWith("wxCheckBox", "<style>wxCHK_3STATE|wxCHK_ALLOW_3RD_STATE_FOR_USER"
                                                                 "</style><checked>2</checked>"),
         ""},
        {"a state no box has", objectWith("wxCheckBox", "<checked>7</checked>"), "checked \"7\""},
        {"a hidden multi-line text", objectWith("wxTextCtrl", "<style>wxTE_MULTILINE|wxTE_PASSWORD</style>"),
         "wxTE_PASSWORD is for a single line"},
        {"a limit on many lines", objectWith("wxTextCtrl", "<style>wxTE_MULTILINE</style><maxlength>10</maxlength>"),
         "maxlength \"10\""},
        {"a limit on one line", objectWith("wxTextCtrl", "<maxlength>10</maxlength>"), ""},
    });
}

// A value must be readable to its last character: "12 " fails for its trailing space and "10,10dd"
// for its second d, while "10,10d" is a size in dialog units. Style names may be parted by a bar,
// spaces or a tab, but a number is not accepted in place of names. A style is also judged by
// class, so wxTE_MULTILINE is refused on a button although a text control takes it. The frame's
// styles need a text written out in full, as frameHolding gives its frame none.
TEST(LayoutProperties, TextsTheToolkitCannotReadAreRefused) {
    expectVerdicts({
        {"a style it does not know", objectWith("wxPanel", "<style>wxTAB_TRAVERSAL|wxNOPE</style>"),
         "wxPanel style \"wxTAB_TRAVERSAL|wxNOPE\" on line 3" + kNotTaken + "\"wxNOPE\" is no style of a wxPanel"},
        {"a style as a number", objectWith("wxButton", "<style>2147483647</style>"), "\"2147483647\" is no style"},
        {"another control's style", objectWith("wxButton", "<exstyle>wxTE_MULTILINE</exstyle>"), "wxButton exstyle"},
        {"a placeholder's border", objectWith("unknown", "<style>wxBORDER_NONE</style>"), "no style of a unknown"},
        {"a placeholder's own style", objectWith("unknown", "<style>wxNO_FULL_REPAINT_ON_RESIZE</style>"), ""},
        {"styles every class knows", objectWith("wxTextCtrl", "<style>wxTE_MULTILINE | wxBORDER_NONE\twxVSCROLL</style>"
                                                              "<exstyle>wxWS_EX_BLOCK_EVENTS</exstyle>"),
         ""},
        {"a frame's styles", "<resource><object class=\"wxFrame\"><style>wxCAPTION|wxFRAME_SHAPED</style></object>"
                             "</resource>",
         ""},
        {"words for a size", objectWith("wxButton", "<size>four,three</size>"), "wxButton size \"four,three\""},
        {"a space after a position", objectWith("wxButton", "<pos>12 </pos>"), "pos \"12 \""},
        {"two units", objectWith("wxButton", "<size>10,10dd</size>"), "size \"10,10dd\""},
        {"a size in dialog units", objectWith("wxButton", "<size>10,10d</size><pos>3</pos>"), ""},
        {"a colour of no digits", objectWith("wxPanel", "<bg>#zzzzzz</bg>"),
         "wxPanel bg \"#zzzzzz\" on line 3" + kNotTaken + "a colour is"},
        {"a colour of five digits", objectWith("wxPanel", "<ownfg>#12345</ownfg>"), "ownfg \"#12345\""},
        {"colours it reads", objectWith("wxPanel", "<bg>red</bg><fg>#102030</fg><ownbg>rgb(1,2,3)</ownbg>"
                                                   "<ownfg>wxSYS_COLOUR_WINDOW</ownfg>"),
         ""},
        {"a variant", objectWith("wxPanel", "<variant>huge</variant>"), "variant \"huge\""},
        {"a direction", objectWith("wxButton", "<bitmapposition>wxCENTER</bitmapposition>"), "bitmapposition"},
        {"margins of a word", objectWith("wxButton", "<margins>wide</margins>"), "margins"},
        {"a border of a word", sizerItemWith("<border>y</border>"), "sizeritem border \"y\""},
        {"an option of a word", sizerItemWith("<option>x</option>"), "sizeritem option \"x\""},
        {"a ratio in dialog units", sizerItemWith("<ratio>2,1d</ratio>"), "sizeritem ratio"},
        {"a ratio", sizerItemWith("<ratio>2,1</ratio><border>3d</border><option>1</option>"), ""},
        // Only the first of a property is read.
        {"a second style", objectWith("wxPanel", "<style>wxTAB_TRAVERSAL</style><style>wxNOPE</style>"), ""},
        {"an empty style", objectWith("wxPanel", "<style></style>"), ""},
    });
}

// Which alignment is allowed depends on the box's direction. A vertical box places its items from
// top to bottom, so wxALIGN_BOTTOM has no meaning there while wxALIGN_LEFT works across it; in a
// row it is the other way round. An empty orient counts as a row, hence the refusal of
// wxALIGN_RIGHT in that case. wxEXPAND fills the space across the box, which leaves no room for an
// alignment in the same direction.
TEST(LayoutProperties, SizerFlagsAreHeldToTheLoadersChecks) {
    expectVerdicts({
        {"a flag it does not know", boxWith("wxVERTICAL", "<flag>wxNOPE</flag>"),
         "sizeritem flag \"wxNOPE\" on line 3" + kNotTaken + "\"wxNOPE\" is no sizer flag"},
        {"an alignment along the box", boxWith("wxVERTICAL", "<flag>wxALIGN_BOTTOM</flag>"),
         "\"wxALIGN_BOTTOM\" aligns along a vertical box"},
        {"the left of a row", boxWith("wxHORIZONTAL", "<flag>wxALIGN_LEFT</flag>"), "aligns along a horizontal box"},
        {"the default box is a row", boxWith("", "<flag>wxALIGN_RIGHT</flag>"), "aligns along a horizontal box"},
        {"two alignments across", boxWith("wxVERTICAL", "<flag>wxALIGN_LEFT|wxALIGN_RIGHT</flag>"),
         "\"wxALIGN_LEFT\" and \"wxALIGN_RIGHT\" both align it"},
        {"an alignment with filling", boxWith("wxVERTICAL", "<flag>wxEXPAND|wxALIGN_CENTRE</flag>"),
         "\"wxEXPAND\" with \"wxALIGN_CENTRE\""},
        {"centred across the box", boxWith("wxVERTICAL", "<flag>wxALIGN_CENTRE|wxALL</flag>"), ""},
        {"the console's", boxWith("wxVERTICAL", "<flag>wxEXPAND|wxLEFT|wxRIGHT|wxTOP</flag>"), ""},
        {"a row's top", boxWith("wxHORIZONTAL", "<flag>wxALIGN_TOP|wxSHAPED|wxFIXED_MINSIZE</flag>"), ""},
    });
}

// The accepted nesting is a box sizer, then a sizer item, then a window or another box sizer. An
// object without a class is refused where the loader would make it, in a panel or an item, but
// passes inside a button, whose child objects are not made.
TEST(LayoutProperties, ObjectsAreNestedAsTheLoaderMakesThem) {
    expectVerdicts({
        {"an item outside a box", frameHolding("<object class=\"sizeritem\"><object class=\"wxButton\"/></object>"),
         "object class \"sizeritem\" on line 3" + kNotTaken + "a sizer item stands in a box sizer"},
        {"a button in a box", frameHolding("<object class=\"wxBoxSizer\"><object class=\"wxButton\"/></object>"),
         "object class \"wxButton\" on line 3" + kNotTaken + "a box sizer holds sizer items only"},
        {"a box in a box", frameHolding("<object class=\"wxBoxSizer\"><object class=\"wxBoxSizer\"/></object>"),
         "a box sizer holds sizer items only"},
        {"an empty item", frameHolding("<object class=\"wxBoxSizer\"><object class=\"sizeritem\"/></object>"),
         "a sizer item holds a window or a box sizer"},
        {"an object of no class in a panel", objectWith("wxPanel", "<object name=\"N\"><pos>1,1</pos></object>"),
         "object class \"\" on line 3" + kNotTaken + "an object of no class"},
        {"an object of no class in an item",
         frameHolding("<object class=\"wxBoxSizer\"><object class=\"sizeritem\"><object name=\"N\"/></object></object>"),
         "an object of no class"},
        {"an object of no class in a button, never made", objectWith("wxButton", "<object name=\"N\"/>"), ""},
        {"a box in an item", frameHolding("<object class=\"wxBoxSizer\"><object class=\"sizeritem\"><object class="
                                          "\"wxBoxSizer\"><orient>wxVERTICAL</orient></object></object></object>"),
         ""},
    });
}

// GTK takes a font as a style sheet: weights 100 to 900 in hundreds, and a
// size of 100, 200 ... points read as a weight.
TEST(LayoutFonts, FontsAreHeldToWhatReachesTheScreen) {
    // Read at run time because the default font differs between machines. The expected text of the
    // fifty-times case is computed from it: a system font of 10 points must be reported as made
    // 500 points.
    const int system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize();
    // With a size of 0 or -1 the products below would be no real sizes, and the relative cases
    // would test nothing.
    ASSERT_GT(system, 0);
    // The system font multiplied by 50 reaches 100 points from a base of only 2, so the case is
    // refused whatever usual size the desktop has.
    const std::string fiftyTimes = "<font><sysfont>wxSYS_DEFAULT_GUI_FONT</sysfont><relativesize>50</relativesize></font>";
    // A button in a panel whose font is 40 points, at `scale` times that.
    auto inheritsFrom40 = [](const std::string& scale) {
        // The panel's own 40 points are within bounds, so an answer can come only from the button.
        // A scale of 3 gives 120 and is refused; a scale of 2 gives 80 and is taken. The button
        // names no size itself, which means the check has to follow the inheritance up to the
        // panel to find the 40.
        return frameHolding("<object class=\"wxPanel\"><font><size>40</size></font><object class=\"wxBoxSizer\">"
                            "<object class=\"sizeritem\"><object class=\"wxButton\"><font><inherit>1</inherit>"
                            "<relativesize>" + scale + "</relativesize></font></object></object></object></object>");
    };
    // Two limits meet here: the toolkit accepts weights up to 1000, yet of those only whole
    // hundreds from 100 to 900 may pass. Names are held to the same rule through their numbers, so
    // heavy (900) is taken and extraheavy (1000) is not. For sizes the upper bound is exclusive:
    // 99.5 passes and 100 does not, and of the values not above 0 just -1 passes, as the default.
    std::vector<Case> cases = {
        // The title panel given 950: GTK's style parser rejected it.
        {"a weight past 900", buttonWith("<font><size>9</size><weight>950</weight></font>"),
         "wxButton font weight \"950\" on line 3" + kNotTaken + "GTK's style sheets take 100 to 900 in hundreds"},
        {"a weight at the toolkit's bound", buttonWith("<font><weight>1000</weight></font>"), "weight \"1000\""},
        {"a weight between hundreds", buttonWith("<ownfont><weight>350</weight></ownfont>"),
         "wxButton ownfont weight \"350\""},
        {"a weight below 100", buttonWith("<font><weight>1</weight></font>"), "weight \"1\""},
        {"a weight past the toolkit's", buttonWith("<font><weight>5000</weight></font>"), "weight \"5000\""},
        {"the heaviest by name", buttonWith("<font><weight>extraheavy</weight></font>"), "weight \"extraheavy\""},
        {"a weight and a space", buttonWith("<font><weight>700 </weight></font>"), "weight \"700 \""},
        {"weights GTK takes", buttonWith("<font><weight>100</weight></font><ownfont><weight>heavy</weight></ownfont>"),
         ""},
        {"the heaviest GTK takes", buttonWith("<font><weight>900</weight><size>99.5</size></font>"), ""},
        // A size of whole hundreds reads as a weight; a type of 100 points is
        // most of a screen's height.
        {"a size read as a weight", buttonWith("<font><size>500</size></font>"),
         "wxButton font size \"500\" on line 3" + kNotTaken + "-1 (the default) or above 0 and below 100 points"},
        {"a size of 100 points", buttonWith("<font><size>100</size></font>"), "size \"100\""},
        {"the old bound", buttonWith("<font><size>1000</size></font>"), "size \"1000\""},
        {"past the old bound", buttonWith("<font><size>1000.5</size></font>"), "size \"1000.5\""},
        {"far past it", buttonWith("<ownfont><size>1e30</size></ownfont>"), "ownfont size \"1e30\""},
        {"no size", buttonWith("<font><size>0</size></font>"), "size \"0\""},
        {"a negative size", buttonWith("<font><size>-5</size></font>"), "size \"-5\""},
        {"not a number", buttonWith("<font><size>nan</size></font>"), "size \"nan\""},
        {"a word", buttonWith("<font><size>x</size></font>"), "size \"x\""},
        {"a size and a space", buttonWith("<font><size>9 </size></font>"), "size \"9 \""},
        {"the default size", buttonWith("<font><size>-1</size></font>"), ""},
        // Relative sizes, with what they are relative to.
        {"many times its parent's", buttonWith("<font><relativesize>1e10</relativesize></font>"), "relativesize"},
        {"fifty times the system's", buttonWith(fiftyTimes),
         "relativesize \"50\" on line 3" + kNotTaken + "the font it is relative to (" + std::to_string(system) +
             " points) made " + std::to_string(system * 50) + " points"},
        {"twice the system's", buttonWith("<font><sysfont>wxSYS_DEFAULT_GUI_FONT</sysfont><relativesize>2</relativesize>"
                                          "</font>"),
         ""},
        {"three times an inherited 40", inheritsFrom40("3"), "made 120 points"},
        {"twice an inherited 40", inheritsFrom40("2"), ""},
        // What the loader tells as errors, and the charset it asks the user for.
        {"a style", buttonWith("<font><style>bent</style></font>"), "font style \"bent\""},
        {"a family", buttonWith("<font><family>sans</family></font>"), "font family \"sans\""},
        {"an unknown charset", buttonWith("<font><encoding>nosuchcharset</encoding></font>"),
         "font encoding \"nosuchcharset\" on line 3" + kNotTaken + "a charset the toolkit knows by its name"},
        {"a charset it knows", buttonWith("<font><encoding>utf-8</encoding><family>swiss</family>"
                                          "<style>italic</style></font>"),
         ""},
        {"a system font inherited", buttonWith("<font><sysfont>wxSYS_DEFAULT_GUI_FONT</sysfont><inherit>1</inherit>"
                                               "</font>"),
         "font inherit"},
        {"a size and a relative size", buttonWith("<font><sysfont>wxSYS_DEFAULT_GUI_FONT</sysfont><size>5</size>"
                                                  "<relativesize>2</relativesize></font>"),
         "a size or a relative size, not both"},
        // Made from its own values, a font reads no relative size.
        {"a relative size beside a size", buttonWith("<font><size>12</size><weight>bold</weight>"
                                                     "<relativesize>1.5</relativesize></font>"),
         ""},
    };
    expectVerdicts(cases);
}

// Runs the check over the real layouts, so a rule made too strict shows up here even when the
// small texts above still pass. The answer is compared whole with an empty text, and the path
// printed on failure tells which layout was refused.
TEST(LayoutProperties, EveryShippedLayoutIsTakenWhole) {
    size_t layouts = 0;
    // The macro has to be a string literal, as it is joined to "/resources" by the compiler. The
    // iterator does not go into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(MAHJONG_SOURCE_DIR "/resources")) {
        if (entry.path().extension() != ".xrc") continue;
        ++layouts;
        EXPECT_EQ("", verdictOn(readFile(entry.path().string()), layoutPropertyRefused)) << entry.path();
    }
    // Without the count, a folder with no layouts in it would pass the loop unnoticed. Adding or
    // removing an .xrc file there means changing this number.
    EXPECT_EQ(7u, layouts) << "the six window layouts and the console's";
}

// Controls the layout places itself, each at a size the theme thinks too
// small: GTK warned of negative content and of scroll bars shorter than
// their arrows when it drew them. Each stays at its place; only one whose
// own content GTK cannot draw there grows, from that corner, and the log
// says so.
TEST(LayoutFrame, ControlsItPlacesAreDrawnAtTheirPlaceWithoutAWordFromGtk) {
    TempFolder dir("placed-controls");
    // A strip of four 24 x 22 pictures, as the module's bitmap buttons get
    // from their layouts before their panels cut them.
    wxImage strip(96, 22);
    // The strip is 96 x 22, four times the width of the 24 x 22 buttons that show it, so a button
    // that took its size from the picture would be clearly too wide.
    strip.SetRGB(wxRect(0, 0, 96, 22), 40, 90, 120);
    // Saved into the same folder as the layout, because the layout names it without a path and the
    // toolkit looks for it relative to the layout file. Fatal, since without it the bitmap buttons
    // would have no picture to test.
    ASSERT_TRUE(strip.SaveFile(wxString::FromUTF8(dir.path() + "/strip.bmp"), wxBITMAP_TYPE_BMP));
    // The controls fall into two groups. SMALL, STRIP and INPUT have sizes their content can be
    // drawn in; the other seven are given 1 x 1 or 5 x 5, which no control can use. P has no
    // sizer, so positions and sizes come from the layout alone.
    const std::string path = dir.write(
        "placed.xrc",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\">"
        "<object class=\"wxFrame\" name=\"ID_PLACED\"><size>400,300</size>"
        "<object class=\"wxPanel\" name=\"P\"><size>400,300</size>"
        // The size of the small buttons a cashier's window had.
        "<object class=\"wxButton\" name=\"SMALL\"><label>_</label><pos>0,0</pos><size>24,20</size></object>"
        "<object class=\"wxBitmapButton\" name=\"STRIP\"><style>wxBORDER_NONE|wxBU_EXACTFIT</style>"
        "<bitmap>strip.bmp</bitmap><pos>370,4</pos><size>24,22</size></object>"
        "<object class=\"wxComboBox\" name=\"INPUT\"><pos>200,260</pos><size>130,26</size></object>"
        "<object class=\"wxButton\" name=\"PIXEL\"><label>Enter</label><pos>30,0</pos><size>1,1</size></object>"
        "<object class=\"wxBitmapButton\" name=\"BORDERED\"><style>wxBU_EXACTFIT</style>"
        "<bitmap>strip.bmp</bitmap><pos>300,40</pos><size>1,1</size></object>"
        "<object class=\"wxCheckBox\" name=\"CHECK\"><label>tick</label><pos>0,40</pos><size>1,1</size></object>"
        "<object class=\"wxTextCtrl\" name=\"FIELD\"><pos>0,60</pos><size>5,5</size></object>"
        "<object class=\"wxTextCtrl\" name=\"LINES\"><style>wxTE_MULTILINE</style><pos>0,80</pos><size>5,5</size>"
        "</object>"
        "<object class=\"wxListBox\" name=\"LIST\"><pos>0,100</pos><size>1,1</size><content><item>a</item>"
        "</content></object>"
        "<object class=\"wxComboBox\" name=\"COMBO\"><pos>0,200</pos><size>1,1</size></object>"
        "</object></object></resource>\n");
    wxInitAllImageHandlers();
    LoadedLayout layout(path);
    ASSERT_TRUE(layout.loaded());
    {
        // The order in this block matters. GTK's messages and the log are captured before the
        // frame is made, so that nothing said while it is built and laid out is missed, and the
        // frame is destroyed before either capture ends.
        GtkMessages gtk;
        // If the hook were not in place, the comparison with an empty text further down would pass
        // without having listened.
        ASSERT_TRUE(gtk.installed());
        vtl::LogCapture log(vtl::kLogError);
        wxFrame frame;
        // A fatal failure inside the helper returns from the helper only. This wrapper ends the
        // test as well, before FindWindow could return null for a frame that was never filled.
        ASSERT_NO_FATAL_FAILURE(showLayoutFrame(frame, "ID_PLACED"));
        EXPECT_EQ("", gtk.text());
        // Without the theme's padding these are drawn in their rectangles:
        // a picture wider than its button is cut to it.
        const std::pair<const char*, wxRect> kept[] = {{"SMALL", wxRect(0, 0, 24, 20)},
                                                       {"STRIP", wxRect(370, 4, 24, 22)},
                                                       {"INPUT", wxRect(200, 260, 130, 26)}};
        // These rectangles must match exactly, and no log line may name the control. The name is
        // searched with its quotes, as the log lines write it, so that a match inside some other
        // word does not count.
        for (const auto& [name, rect] : kept) {
            EXPECT_EQ(rect, frame.FindWindow(XRCID(name))->GetRect()) << name;
            EXPECT_FALSE(log.contains("\"" + std::string(name) + "\"")) << name;
        }
        // A control of a pixel grows, from its corner, to what its content
        // needs; a bitmap button only to its border. Each is told once.
        const std::pair<const char*, wxRect> grown[] = {
            {"PIXEL", wxRect(30, 0, 1, 1)}, {"BORDERED", wxRect(300, 40, 1, 1)}, {"CHECK", wxRect(0, 40, 1, 1)},
            {"FIELD", wxRect(0, 60, 5, 5)}, {"LINES", wxRect(0, 80, 5, 5)},      {"LIST", wxRect(0, 100, 1, 1)},
            {"COMBO", wxRect(0, 200, 1, 1)}};
        // The final sizes depend on theme and font, so no fixed numbers are expected. The corner
        // must be unchanged, and both sides must be larger than what the layout gave.
        for (const auto& [name, placed] : grown) {
            const wxRect rect = frame.FindWindow(XRCID(name))->GetRect();
            EXPECT_EQ(placed.GetPosition(), rect.GetPosition()) << name;
            EXPECT_TRUE(rect.width > placed.width && rect.height > placed.height)
                << name << " " << rect.width << " x " << rect.height;
            // The expected line is built from the placed rectangle and the size read back from the
            // window, so the log is held to what really happened. For PIXEL it starts with (30, 0)
            // 1 x 1.
            EXPECT_TRUE(log.contains("places the control \"" + std::string(name) + "\" at " + shown(placed) +
                                     ", less than GTK draws it in: it is drawn at " + shown(rect.GetSize()) +
                                     " from that corner"))
                << name << "\n" << log.text();
        }
        // BORDERED must end up smaller than 24 x 22, one picture of the strip. This shows that it
        // grew for its border and not for its bitmap, which alone would ask for 96 x 22.
        const wxSize bordered = frame.FindWindow(XRCID("BORDERED"))->GetSize();
        EXPECT_TRUE(bordered.x < 24 && bordered.y < 22) << bordered.x << " x " << bordered.y;
        // Seven controls were found in the log above, so a total of seven means one line for each
        // and none for anything else, the frame and its panel included.
        EXPECT_EQ(7u, log.records().size()) << log.text();
    }
}

// A placed panel whose sizer's items need more room than the layout gives it
// grows from its corner, and is told; one they fit in keeps its size.
TEST(LayoutFrame, PlacedPanelsGrowInPlaceOnlyForTheirSizersItems) {
    TempFolder dir("placed-sizers");
    // Both panels get this same sizer and label, which leaves the panel's own size as the one
    // difference between the case that grows and the case that does not. The two buttons share the
    // name B, so the test looks up the panels and never the buttons.
    const std::string boxed = "<object class=\"wxBoxSizer\"><orient>wxHORIZONTAL</orient><object class=\"sizeritem\">"
                              "<object class=\"wxButton\" name=\"B\"><label>A label far wider than its panel</label>"
                              "</object></object></object>";
    // NARROW has 40 x 20 pixels, too little for the label, and WIDE has 500 x 60, enough for it.
    // They stand 90 pixels apart vertically, in a panel without a sizer that would move them.
    const std::string path = dir.write(
        "sizers.xrc",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\">"
        "<object class=\"wxFrame\" name=\"ID_SIZERS\"><size>600,200</size>"
        "<object class=\"wxPanel\" name=\"P\"><pos>0,0</pos><size>600,200</size>"
        "<object class=\"wxPanel\" name=\"NARROW\"><pos>10,10</pos><size>40,20</size>" +
            boxed +
            "</object>"
            "<object class=\"wxPanel\" name=\"WIDE\"><pos>10,100</pos><size>500,60</size>" +
            boxed + "</object></object></object></resource>\n");
    LoadedLayout layout(path);
    ASSERT_TRUE(layout.loaded());
    {
        vtl::LogCapture log(vtl::kLogError);
        wxFrame frame;
        // Sizes are read after this call because the growth happens while the frame is built and
        // laid out, not when the layout file is loaded.
        ASSERT_NO_FATAL_FAILURE(showLayoutFrame(frame, "ID_SIZERS"));
        const wxRect narrow = frame.FindWindow(XRCID("NARROW"))->GetRect();
        EXPECT_EQ(wxPoint(10, 10), narrow.GetPosition());
        // Both sides are compared with the layout's numbers only, as the width of the label
        // depends on the font in use.
        EXPECT_TRUE(narrow.width > 40 && narrow.height > 20) << narrow.width << " x " << narrow.height;
        // The full rectangle is compared: a panel with room to spare must be neither enlarged nor
        // shrunk to fit its button.
        EXPECT_EQ(wxRect(10, 100, 500, 60), frame.FindWindow(XRCID("WIDE"))->GetRect());
        // One line in all means that WIDE went unmentioned. The check is fatal, so the text
        // comparison below is made on a log known to hold a single line.
        ASSERT_EQ(1u, log.records().size()) << log.text();
        EXPECT_TRUE(log.contains("places the window \"NARROW\" at (10, 10) 40 x 20, less than its sizer's items need: "
                                 "it is drawn at " +
                                 shown(narrow.GetSize()) + " from that corner"))
            << log.text();
    }
}

// A window the layout places beyond its parent is left there, and told.
TEST(LayoutFrame, WindowsPlacedOutsideTheirParentAreTold) {
    TempFolder dir("placed-outside");
    // PAST_THE_EDGE begins at 190 and is 30 wide, so it ends at 220, 20 pixels past its parent's
    // width of 200. INSIDE has the same size and ends at 40 across and 34 down, well within the
    // panel.
    const std::string path = dir.write(
        "outside.xrc",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\">"
        "<object class=\"wxFrame\" name=\"ID_OUTSIDE\"><size>200,100</size>"
        "<object class=\"wxPanel\" name=\"P\"><pos>0,0</pos><size>200,100</size>"
        "<object class=\"wxButton\" name=\"PAST_THE_EDGE\"><label>X</label><pos>190,10</pos><size>30,24</size>"
        "</object>"
        "<object class=\"wxButton\" name=\"INSIDE\"><label>X</label><pos>10,10</pos><size>30,24</size></object>"
        "</object></object></resource>\n");
    LoadedLayout layout(path);
    ASSERT_TRUE(layout.loaded());
    {
        vtl::LogCapture log(vtl::kLogError);
        wxFrame frame;
        ASSERT_NO_FATAL_FAILURE(showLayoutFrame(frame, "ID_OUTSIDE"));
        // The button keeps its rectangle in full: it is not moved inward, nor cut to the 10 pixels
        // that still fit.
        EXPECT_EQ(wxRect(190, 10, 30, 24), frame.FindWindow(XRCID("PAST_THE_EDGE"))->GetRect());
        // A single line shows that INSIDE was not reported and that the other button was told
        // once.
        ASSERT_EQ(1u, log.records().size()) << log.text();
        // The line has to name the layout file, the window with its rectangle, and the parent with
        // its size, which together are enough to find the entry in the layout.
        EXPECT_TRUE(log.contains("outside.xrc places the window \"PAST_THE_EDGE\" at (190, 10) 30 x 24, outside the "
                                 "200 x 100 pixels of its parent \"P\""))
            << log.text();
    }
}

}  // namespace
