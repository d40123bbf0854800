// The host's windowed pieces under Xvfb: real message boxes, table clicks and
// button presses.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "HostGlobalUI.h"
#include "HostLog.h"
#include "HostResources.h"
#include "NamedControls.h"
#include "TableClick.h"
#include "RecordedAnswer.h"
#include "vtl/Clock.h"

namespace {

using namespace devhost;

// wx appends new top-level windows to its list, so the search runs from the end. A destroyed
// dialog stays listed until events are processed and is skipped, which lets a test open a second
// box straight after answering the first.
wxDialog* newestDialog() {
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (auto* d = dynamic_cast<wxDialog*>(*it); d && !d->IsBeingDeleted()) return d;
    return nullptr;
}

// Sends the click event straight to the button's handlers, without a mouse or event loop. The
// dialog must not be null, and a failed ASSERT here leaves only this helper, not the calling test.
void press(wxDialog* dialog, int id) {
    auto* button = wxDynamicCast(dialog->FindWindow(id), wxButton);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

class WindowedBoxes : public ::testing::Test {
protected:
    // The clock comes first so that it is in place before the host UI is built and outlives it;
    // likewise the other members that the UI is built with.
    vtl::ManualClock clock;
    Reporter reporter;
    Config config;
    HostResourceManager resources{::testing::TempDir()};
    HostGlobalUI ui{config, reporter, resources, true};
    std::vector<int> answers;
};

TEST_F(WindowedBoxes, ButtonsAnswerOneAndTwo) {
    // The 3 asks for two buttons, where 1 gives a single one, and -1 means that the box has no
    // time limit.
    ui.showMessageBox(nullptr, L"Leave the table?", L"Mahjong", 3, -1, true,
                      new RecordedAnswer(answers));
    wxDialog* dialog = newestDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle(), "Mahjong");
    press(dialog, wxID_CANCEL);
    // The answer is checked only after the pending work has run; Cancel arrives as 2 and OK as 1.
    vtl::runPending();
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_EQ(ui.openBoxes(), 0u);

    ui.showMessageBox(nullptr, L"Sure?", L"", 3, -1, true, new RecordedAnswer(answers));
    press(newestDialog(), wxID_OK);
    vtl::runPending();
    EXPECT_EQ(answers, (std::vector<int>{2, 1}));
}

TEST_F(WindowedBoxes, ATimedBoxClosesItselfWithZero) {
    ui.showMessageBox(nullptr, L"Start tracking!", L"warning", 1, 2, false,
                      new RecordedAnswer(answers));
    ASSERT_NE(newestDialog(), nullptr);
    EXPECT_EQ(newestDialog()->FindWindow(wxID_CANCEL), nullptr);  // one button
    // The limit of 2 counts seconds, so 2000 ms on the manual clock reach it exactly. Advancing
    // the clock delivers the answer 0 without a button press.
    clock.advance(2000);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(ui.openBoxes(), 0u);
}

TEST_F(WindowedBoxes, AnAnswerGivenBeforehandClosesTheRealDialog) {
    // Set before the box exists; the dialog is still created for real, and the stored answer
    // closes it once pending work runs.
    ui.answerNextBox(2, "s.scn:3");
    ui.showMessageBox(nullptr, L"Leave the table?", L"Mahjong", 3, -1, true,
                      new RecordedAnswer(answers));
    wxWeakRef<wxDialog> dialog = newestDialog();
    ASSERT_TRUE(dialog);
    vtl::runPending();
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_EQ(ui.openBoxes(), 0u);
    // Closing only queues the dialog for deletion; the yield deletes it, which turns the weak
    // reference null.
    wxYield();
    EXPECT_FALSE(dialog);  // destroyed
}

TEST_F(WindowedBoxes, EachBoxIsToldWithItsParent) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Table 12", wxDefaultPosition, wxSize(200, 100));
    // The last argument is the window name, by which the report tells the panel, as a panel has no
    // title.
    auto* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "ID_PANEL");
    ::testing::internal::CaptureStdout();
    ui.showMessageBox(frame, L"Leave the table?", L"Mahjong", 3, -1, true, nullptr);
    // A parent that is not a top-level window is told together with the frame around it. That
    // frame was never shown, hence "(hidden)" in both lines.
    ui.showMessageBox(panel, L"Sure?", L"Mahjong", 1, 5, false, nullptr);
    ui.showMessageBox(nullptr, L"Gone", L"Mahjong", 1, -1, true, nullptr);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\"Leave the table?\" (2 buttons) parent wxFrame \"Table 12\" (hidden)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\"Sure?\" (1 button, closes after 5 s) parent wxPanel \"ID_PANEL\" in "
                       "wxFrame \"Table 12\" (hidden)\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\"Gone\" (1 button) no parent\n"), std::string::npos) << out;
    frame->Destroy();
    wxYield();
}

TEST(TableClick, ReachesTheShownTableWindowAtItsCoordinates) {
    std::string why;
    EXPECT_FALSE(clickTable(10, 20, why));
    EXPECT_EQ(why, "no table window is shown");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "table", wxDefaultPosition, wxSize(300, 200));
    auto* table = new wxWindow(frame, XRCID("ID_MAHJONG_VIEW"));
    std::vector<std::string> seen;
    // Makes a handler that notes its label and the event's position, so one list shows both the
    // order and the coordinates of the events. The list is shared by reference; the label is a
    // pointer to a literal and stays valid.
    auto record = [&](const char* what) {
        return [&seen, what](wxMouseEvent& e) {
            seen.push_back(std::string(what) + " " + std::to_string(e.GetX()) + "," +
                           std::to_string(e.GetY()));
        };
    };
    table->Bind(wxEVT_MOTION, record("move"));
    table->Bind(wxEVT_LEFT_DOWN, record("down"));
    table->Bind(wxEVT_LEFT_UP, record("up"));
    frame->Show();
    wxYield();

    EXPECT_TRUE(clickTable(10, 20, why));
    // One click is a move, a press and a release in that order, all at the same table coordinates.
    EXPECT_EQ(seen, (std::vector<std::string>{"move 10,20", "down 10,20", "up 10,20"}));
    seen.clear();
    // The frame is only 300 wide, so x = 5000 is outside; the click is refused before a single
    // event is sent.
    EXPECT_FALSE(clickTable(5000, 20, why));
    EXPECT_EQ(why, "outside the table window");
    EXPECT_TRUE(seen.empty());
    // No fixture cleans up here, and the PressButton test starts by expecting that no window is
    // shown.
    frame->Destroy();
    wxYield();
}

TEST(PressButton, PressesTheNamedButtonOfTheNewestShownWindowOnlyWhenUsable) {
    std::string where, why;
    EXPECT_FALSE(pressButton("ID_GO", where, why));
    EXPECT_EQ(why, "no window is shown");

    auto* older = new wxFrame(nullptr, wxID_ANY, "older", wxDefaultPosition, wxSize(200, 100));
    auto* newer = new wxFrame(nullptr, wxID_ANY, "newer", wxDefaultPosition, wxSize(200, 100));
    std::vector<std::string> pressed;
    // The window name is what pressButton looks for. Each press is noted with its frame's title,
    // as both frames have a button named ID_GO.
    auto addButton = [&](wxFrame* frame, const char* name) {
        auto* button = new wxButton(frame, wxID_ANY, "go", wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, name);
        const std::string title = frame->GetTitle().ToStdString();
        button->Bind(wxEVT_BUTTON, [&pressed, title, name](wxCommandEvent&) {
            pressed.push_back(title + " " + name);
        });
        return button;
    };
    addButton(older, "ID_GO");
    addButton(older, "ID_OLD");
    wxButton* go = addButton(newer, "ID_GO");
    new wxWindow(newer, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "ID_PANEL");
    // The update handler decides whether the newer frame's button may be pressed.
    bool usable = false;
    go->Bind(wxEVT_UPDATE_UI, [&usable](wxUpdateUIEvent& e) { e.Enable(usable); });
    older->Show();
    newer->Show();
    wxYield();

    // The older frame has a usable ID_GO, but the search settles on the newest window with that
    // name and reports its state rather than passing on to the next.
    EXPECT_FALSE(pressButton("ID_GO", where, why));
    EXPECT_EQ(why, "the button is disabled in " + where);
    usable = true;
    // No events are processed after the flag changes, so pressButton itself must bring the
    // button's enabled state up to date before judging it.
    EXPECT_TRUE(pressButton("ID_GO", where, why));
    // The newer frame has no such name, so the search goes on to the older one.
    EXPECT_TRUE(pressButton("ID_OLD", where, why));
    EXPECT_EQ(pressed, (std::vector<std::string>{"newer ID_GO", "older ID_OLD"}));
    go->Hide();
    EXPECT_FALSE(pressButton("ID_GO", where, why));
    EXPECT_EQ(why, "the button is hidden in " + where);
    EXPECT_FALSE(pressButton("ID_PANEL", where, why));
    EXPECT_EQ(why, "the window ID_PANEL is no button");
    EXPECT_FALSE(pressButton("ID_NONE", where, why));
    EXPECT_EQ(why, "no shown window has a button named ID_NONE");
    EXPECT_EQ(pressed.size(), 2u);
    older->Destroy();
    newer->Destroy();
    wxYield();
}

// A shown frame with the controls the tests type into and tick.
class ControlsFrame : public ::testing::Test {
protected:
    ControlsFrame() {
        frame = new wxFrame(nullptr, wxID_ANY, "Console", wxDefaultPosition, wxSize(300, 300));
        // Without this style a text control sends no Enter event, and the handler below would not
        // be called.
        line = text("ID_LINE", wxTE_PROCESS_ENTER);
        line->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent& e) {
            e.Skip();  // other handlers of a test see it too
            // Notes the event's text and the control's own text side by side, to show that the
            // typed characters were already in the control when Enter came.
            entered.push_back(e.GetString().utf8_string() + "|" + line->GetValue().utf8_string());
        });
        box = new wxCheckBox(frame, wxID_ANY, "auto gang", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_BOX");
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { clicks.push_back(e.GetInt()); });
        frame->Show();
        wxYield();
    }
    ~ControlsFrame() override {
        // A test may have closed the frame itself, in which case the weak reference is null and
        // there is nothing left to destroy.
        if (frame) frame->Destroy();
        wxYield();
    }
    wxTextCtrl* text(const char* name, long style) {
        return new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, style,
                              wxDefaultValidator, name);
    }
    // Folds the outcome into one string: what the control holds and where it is, or the reason for
    // the refusal.
    std::string typed(const std::string& name, const std::wstring& keys) {
        std::string where, held, why;
        return typeText(name, keys, where, held, why) ? held + " in " + where : "refused: " + why;
    }

    wxWeakRef<wxFrame> frame;
    // The frame owns this control and the box, so both pointers are valid only until the frame is
    // deleted.
    wxTextCtrl* line;
    wxCheckBox* box;
    std::vector<std::string> entered;
    std::vector<int> clicks;
};

TEST_F(ControlsFrame, TypingGoesInAtTheCursorOverTheSelectionAndEnterIsTheEnterKey) {
    // The newline sends Enter with "d 1B1" in the control and adds no character. This handler
    // leaves the text in place, so "d 2B" follows straight after it.
    EXPECT_EQ(typed("ID_LINE", L"d 1B1\nd 2B"), "\"d 1B1d 2B\" in wxFrame \"Console\"");
    EXPECT_EQ(entered, std::vector<std::string>{"d 1B1|d 1B1"});
    line->SelectAll();
    // All the text is selected, so x replaces it instead of being added.
    EXPECT_EQ(typed("ID_LINE", L"x\n"), "\"x\" in wxFrame \"Console\"");
    EXPECT_EQ(entered.back(), "x|x");

    wxTextCtrl* plain = text("ID_PLAIN", 0);  // takes no Enter: nothing happens
    wxTextCtrl* lines = text("ID_LINES", wxTE_MULTILINE);
    wxTextCtrl* shortLine = text("ID_SHORT", 0);
    shortLine->SetMaxLength(3);
    // The same keys differ by control: a plain single line drops the newline, a multi-line one
    // keeps it as text, and a limit of 3 cuts "abcdef" to "abc".
    EXPECT_EQ(typed("ID_PLAIN", L"a\nb"), "\"ab\" in wxFrame \"Console\"");
    EXPECT_EQ(typed("ID_LINES", L"a\nb"), "\"a\nb\" in wxFrame \"Console\"");
    EXPECT_EQ(typed("ID_SHORT", L"abcdef"), "\"abc\" in wxFrame \"Console\"");
    // Still the two Enters typed into ID_LINE; the other controls added none.
    EXPECT_EQ(entered.size(), 2u);
    (void)plain;
    (void)lines;
}

TEST_F(ControlsFrame, AControlTheUserCannotReachKeepsItsText) {
    wxTextCtrl* hidden = text("ID_HIDDEN", 0);
    hidden->Hide();
    wxTextCtrl* disabled = text("ID_DISABLED", 0);
    disabled->Disable();
    wxTextCtrl* readOnly = text("ID_READONLY", wxTE_READONLY);
    EXPECT_EQ(typed("ID_HIDDEN", L"a"), "refused: the text control is hidden in wxFrame \"Console\"");
    EXPECT_EQ(typed("ID_DISABLED", L"a"),
              "refused: the text control is disabled in wxFrame \"Console\"");
    EXPECT_EQ(typed("ID_READONLY", L"a"),
              "refused: the text control is read-only in wxFrame \"Console\"");
    EXPECT_EQ(typed("ID_BOX", L"a"), "refused: the window ID_BOX is no text control");
    EXPECT_EQ(typed("ID_NONE", L"a"), "refused: no shown window has a text control named ID_NONE");
    // Joining the three values checks at once that each control is still empty.
    EXPECT_EQ(hidden->GetValue() + disabled->GetValue() + readOnly->GetValue(), "");
}

TEST_F(ControlsFrame, AnEnterThatClosesTheWindowEndsTheTyping) {
    line->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent& e) {
        // Handlers bound later run first, so skipping the event lets the fixture's own handler
        // note this Enter too.
        e.Skip();
        frame->Destroy();
    });
    // The frame is queued for deletion during the Enter, so "more" must not be typed. The
    // control's memory lasts until the yield, which is why its text can still be read below.
    EXPECT_EQ(typed("ID_LINE", L"go\nmore"), "nothing: the control is gone in wxFrame \"Console\"");
    EXPECT_EQ(line->GetValue(), "go");
    wxYield();
    EXPECT_FALSE(frame);
}

TEST_F(ControlsFrame, TickingClicksTheBoxIntoItsStateOnce) {
    std::string where, why;
    bool clicked = false;
    EXPECT_TRUE(tickBox("ID_BOX", true, where, clicked, why));
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(box->GetValue());
    // The box is already ticked, so the call succeeds without a click and sends no event; only the
    // two real changes, 1 and then 0, are noted.
    EXPECT_TRUE(tickBox("ID_BOX", true, where, clicked, why));
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(tickBox("ID_BOX", false, where, clicked, why));
    EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
    box->Disable();
    EXPECT_FALSE(tickBox("ID_BOX", true, where, clicked, why));
    EXPECT_EQ(why, "the check box is disabled in wxFrame \"Console\"");
    EXPECT_FALSE(tickBox("ID_LINE", true, where, clicked, why));
    EXPECT_EQ(why, "the window ID_LINE is no check box");
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ControlsFrame, OpenWindowsAreFoundByClassLayoutNameOrTitle) {
    auto* hiddenFrame = new wxFrame(nullptr, wxID_ANY, "Final table", wxDefaultPosition,
                                    wxSize(100, 100), wxDEFAULT_FRAME_STYLE, "ID_FINAL");
    auto* inner = new wxPanel(hiddenFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "ID_INNER");
    bool enable = false;
    box->Bind(wxEVT_UPDATE_UI, [&enable](wxUpdateUIEvent& e) { e.Enable(enable); });
    wxTopLevelWindow* top = nullptr;
    // Hidden windows count as open here: this frame is never shown and is still found by its
    // title.
    EXPECT_EQ(findOpenWindow("Final table", &top), hiddenFrame);
    EXPECT_EQ(top, hiddenFrame);
    // The pointer for the top-level window may be null when the caller does not need it.
    EXPECT_EQ(findOpenWindow("ID_INNER", nullptr), inner);
    EXPECT_FALSE(inner->IsShownOnScreen());
    // The newest frame has no check box, so the search reaches the older one, and top changes with
    // it.
    EXPECT_EQ(findOpenWindow("wxCheckBox", &top), box);
    EXPECT_EQ(top, frame.get());
    EXPECT_FALSE(box->IsEnabled());  // its update handler ran
    enable = true;
    // The lookup runs the update handler again, so the new flag shows at once without an event
    // loop.
    EXPECT_EQ(findOpenWindow("ID_BOX", nullptr), box);
    EXPECT_TRUE(box->IsEnabled());
    // Both frames have this class name; the one made last is returned.
    EXPECT_EQ(findOpenWindow("wxFrame", nullptr), hiddenFrame);  // the newest
    EXPECT_EQ(findOpenWindow("ID_NONE", nullptr), nullptr);
    EXPECT_EQ(describeControl(inner), "wxPanel \"ID_INNER\" in wxFrame \"Final table\" (hidden)");
    hiddenFrame->Destroy();
}

}  // namespace
