// The host's windowed pieces under Xvfb: real message boxes, table clicks and
// button presses.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "HostGlobalUI.h"
#include "HostLog.h"
#include "HostResources.h"
#include "TableClick.h"
#include "RecordedAnswer.h"
#include "vtl/Clock.h"

namespace {

using namespace devhost;

wxDialog* newestDialog() {
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (auto* d = dynamic_cast<wxDialog*>(*it); d && !d->IsBeingDeleted()) return d;
    return nullptr;
}

void press(wxDialog* dialog, int id) {
    auto* button = wxDynamicCast(dialog->FindWindow(id), wxButton);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

class WindowedBoxes : public ::testing::Test {
protected:
    vtl::ManualClock clock;
    Reporter reporter;
    Config config;
    HostResourceManager resources{::testing::TempDir()};
    HostGlobalUI ui{config, reporter, resources, true};
    std::vector<int> answers;
};

TEST_F(WindowedBoxes, ButtonsAnswerOneAndTwo) {
    ui.showMessageBox(nullptr, L"Leave the table?", L"Mahjong", 3, -1, true,
                      new RecordedAnswer(answers));
    wxDialog* dialog = newestDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetTitle(), "Mahjong");
    press(dialog, wxID_CANCEL);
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
    clock.advance(2000);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(ui.openBoxes(), 0u);
}

TEST_F(WindowedBoxes, AnAnswerGivenBeforehandClosesTheRealDialog) {
    ui.answerNextBox(2, "s.scn:3");
    ui.showMessageBox(nullptr, L"Leave the table?", L"Mahjong", 3, -1, true,
                      new RecordedAnswer(answers));
    wxWeakRef<wxDialog> dialog = newestDialog();
    ASSERT_TRUE(dialog);
    vtl::runPending();
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_EQ(ui.openBoxes(), 0u);
    wxYield();
    EXPECT_FALSE(dialog);  // destroyed
}

TEST(TableClick, ReachesTheShownTableWindowAtItsCoordinates) {
    std::string why;
    EXPECT_FALSE(clickTable(10, 20, why));
    EXPECT_EQ(why, "no table window is shown");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "table", wxDefaultPosition, wxSize(300, 200));
    auto* table = new wxWindow(frame, XRCID("ID_MAHJONG_VIEW"));
    std::vector<std::string> seen;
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
    EXPECT_EQ(seen, (std::vector<std::string>{"move 10,20", "down 10,20", "up 10,20"}));
    seen.clear();
    EXPECT_FALSE(clickTable(5000, 20, why));
    EXPECT_EQ(why, "outside the table window");
    EXPECT_TRUE(seen.empty());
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

    EXPECT_FALSE(pressButton("ID_GO", where, why));
    EXPECT_EQ(why, "the button is disabled in " + where);
    usable = true;
    EXPECT_TRUE(pressButton("ID_GO", where, why));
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

}  // namespace
