// The console window under Xvfb: its layout, the command line with Enter
// and its echo, the two lists, and the window's life with its view. Events
// are synthetic; no test waits for the screen.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "GtkMessages.h"
#include "TestFiles.h"
#include "console/ConsoleFrame.h"
#include "console/ConsoleLayout.h"
#include "console/ConsoleView.h"
#include "console/GameConsoles.h"
#include "console/LobbyConsole.h"
#include "console/ModuleConsoleFactory.h"
#include "layouts/Frame.h"
#include "layouts/Loader.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

namespace {

using Lines = std::vector<std::string>;

// Tests unload and reload the layout by this same path, so it must be spelled as the module's
// loader was given it.
const std::wstring kLayoutPath = vtl::toUnicode(MAHJONG_SOURCE_DIR "/resources/console.xrc");

// The module's folder with the console's layout (or without it).
class LayoutFolder : public vtl::ResourceManager {
public:
    class Folder : public vtl::ModuleResource {
    public:
        // A test may point this at another file, or empty it to act as a folder without the
        // layout. It is read at each request, so a change counts from the next one.
        std::wstring layout = kLayoutPath;
        // Counts the lookups, which tells a load that was tried again from one that was answered
        // from memory.
        int asked = 0;
        std::wstring getFilePath(const std::wstring& name) override {
            ++asked;
            return name == L"console.xrc" ? layout : std::wstring();
        }
        std::string getFilePathA(const std::string&) override { return {}; }
        std::wstring getTextFilePath(const std::wstring&) override { return {}; }
        std::wstring getText(int32_t) override { return {}; }
    };
    LayoutFolder() { vtl::installHostObject(vtl::kResourceManager, this); }
    ~LayoutFolder() override { vtl::installHostObject(vtl::kResourceManager, nullptr); }
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override {
        // The same folder object is handed out each time, so its count and path hold for every
        // caller of this manager.
        return module == "mahjong" ? SafePtr<vtl::ModuleResource>(folder) : SafePtr<vtl::ModuleResource>();
    }
    SafePtr<Folder> folder{new Folder};
};

// A console that keeps the lines it is handed and tells when it goes.
class TypedConsole : public ConsoleView {
public:
    // The flag must outlive the console, because the destructor writes through the pointer.
    explicit TypedConsole(bool* gone = nullptr) : gone_(gone) {}
    ~TypedConsole() override {
        if (gone_) *gone_ = true;
    }
    void handleCommand(const std::string& line) override { typed.push_back(line); }
    Lines typed;

private:
    bool* gone_;
};

// Compares addresses only and does not touch the window, so it can be asked about a frame that has
// already been deleted.
bool isOpen(wxWindow* window) {
    for (wxWindow* w : wxTopLevelWindows)
        if (w == window) return true;
    return false;
}

Lines itemsOf(wxListBox* list) {
    Lines items;
    for (unsigned i = 0; i < list->GetCount(); ++i) items.push_back(list->GetString(i).utf8_string());
    return items;
}

class ConsoleWindowTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so windows a test left open go while the resource
    // manager and the log capture are still in place. Destroy() only schedules a top-level window,
    // which keeps the list intact during the loop; settle() then lets the deletion happen.
    ~ConsoleWindowTest() override {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<ConsoleFrame*>(w)) frame->Destroy();
        settle();
    }
    // What the event loop would do next: the windows closed meanwhile go.
    static void settle() {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // Acts as the user would: fills the field, then sends the event straight to the control's
    // handler. ChangeValue() raises no text event, so the handler sees just the Enter or the
    // click. The id and the event object are set by hand because no real control made the event.
    static void enter(ConsoleFrame& frame, const std::string& line, bool byButton = false) {
        frame.getCommandField()->ChangeValue(wxString::FromUTF8(line));
        wxWindow* source = byButton ? static_cast<wxWindow*>(frame.getEnterButton()) : frame.getCommandField();
        wxCommandEvent event(byButton ? wxEVT_BUTTON : wxEVT_TEXT_ENTER, source->GetId());
        event.SetEventObject(source);
        source->GetEventHandler()->ProcessEvent(event);
    }
    static std::string selectedText(ConsoleFrame& frame) {
        return frame.getCommandField()->GetStringSelection().utf8_string();
    }

    LayoutFolder resources;
    vtl::LogCapture log;
};

TEST_F(ConsoleWindowTest, AConsoleOpensItsWindowFromTheLayout) {
    // Held by a bare pointer because the console's life is tied to its window: closing the window
    // deletes the console, as the closing tests below check.
    auto* console = new TypedConsole;
    ConsoleFrame* frame = console->getFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->getOwner(), console);
    EXPECT_FALSE(frame->GetParent());
    ASSERT_TRUE(frame->hasControls());
    EXPECT_EQ(frame->getStatusList()->GetId(), XRCID("ID_STATUS_LISTBOX"));
    EXPECT_EQ(frame->getActionList()->GetId(), XRCID("ID_ACTION_LISTBOX"));
    EXPECT_EQ(frame->getCommandField()->GetId(), XRCID("ID_COMMAND_TEXTCTRL"));
    ASSERT_NE(frame->getEnterButton(), nullptr);
    EXPECT_EQ(frame->getEnterButton()->GetId(), XRCID("ID_ENTER_BUTTON"));
    EXPECT_NE(frame->FindWindow(XRCID("ID_CONSOLE_PANEL")), nullptr);
    EXPECT_TRUE(ConsoleLayout::module().wasTried());
}

TEST_F(ConsoleWindowTest, EnterPassesTheLineEchoesItAndKeepsItSelected) {
    auto* console = new TypedConsole;
    ConsoleFrame& frame = *console->getFrame();
    // An empty line is neither passed on nor echoed.
    enter(frame, "");
    EXPECT_TRUE(console->typed.empty());
    EXPECT_EQ(frame.getActionList()->GetCount(), 0u);

    // The leading blanks must survive: the line reaches the console as typed, and trimming is not
    // the window's business.
    enter(frame, "  d 1B1");
    EXPECT_EQ(console->typed, Lines{"  d 1B1"});
    EXPECT_EQ(itemsOf(frame.getActionList()), Lines{"  d 1B1"});
    EXPECT_EQ(frame.getActionList()->GetSelection(), 0);
    EXPECT_EQ(frame.getCommandField()->GetValue(), "  d 1B1");
    EXPECT_EQ(selectedText(frame), "  d 1B1");

    // Enter again repeats the line; the button does the same.
    wxCommandEvent again(wxEVT_TEXT_ENTER, frame.getCommandField()->GetId());
    again.SetEventObject(frame.getCommandField());
    // The field is not filled again here, so this passes only if the first Enter left its text in
    // place.
    frame.getCommandField()->GetEventHandler()->ProcessEvent(again);
    // Bytes outside ASCII check that the text stays UTF-8 on its way through the field, the
    // console and the list.
    enter(frame, "\xe4\xb8\xad y", true);
    EXPECT_EQ(console->typed, (Lines{"  d 1B1", "  d 1B1", "\xe4\xb8\xad y"}));
    EXPECT_EQ(itemsOf(frame.getActionList()), (Lines{"  d 1B1", "  d 1B1", "\xe4\xb8\xad y"}));
    EXPECT_EQ(frame.getActionList()->GetSelection(), 2);
}

TEST_F(ConsoleWindowTest, ALoginLineShowsNoPasswordAndLeavesTheFieldEmpty) {
    auto* console = new TypedConsole;
    ConsoleFrame& frame = *console->getFrame();
    // The line takes two paths: the console gets it whole, since it needs the password, while the
    // echo stops after the user name. The field is emptied as well, where other lines stay for
    // repeating, and the log must not hold the password either.
    enter(frame, "login ann s3cret");
    EXPECT_EQ(itemsOf(frame.getActionList()), Lines{"login ann"});
    EXPECT_TRUE(frame.getCommandField()->GetValue().empty());
    EXPECT_EQ(console->typed, Lines{"login ann s3cret"});
    EXPECT_FALSE(log.contains("s3cret"));
    enter(frame, "loginx ann s3cret");  // another word: echoed whole
    EXPECT_EQ(itemsOf(frame.getActionList()), (Lines{"login ann", "loginx ann s3cret"}));
}

TEST_F(ConsoleWindowTest, OutputAddsToTheHistoryAndReplacesTheStatus) {
    auto* console = new TypedConsole;
    ConsoleFrame& frame = *console->getFrame();
    // One text with a line break becomes two items, and the last is selected. An empty text adds
    // no item, so the count stays at two.
    console->appendAction("first\nsecond");
    EXPECT_EQ(itemsOf(frame.getActionList()), (Lines{"first", "second"}));
    EXPECT_EQ(frame.getActionList()->GetSelection(), 1);
    console->appendAction("");
    EXPECT_EQ(frame.getActionList()->GetCount(), 2u);
    EXPECT_TRUE(log.contains("Console> second"));

    // Three lines followed by two must leave just "x" and "y": a status write clears the list
    // first. An empty status therefore leaves the list empty, where an empty action changed
    // nothing.
    console->appendStatus("a\nb\nc");
    console->appendStatus("x\ny");
    EXPECT_EQ(itemsOf(frame.getStatusList()), (Lines{"x", "y"}));
    EXPECT_EQ(frame.getStatusList()->GetSelection(), 1);
    console->appendStatus("");
    EXPECT_EQ(frame.getStatusList()->GetCount(), 0u);
}

TEST_F(ConsoleWindowTest, ClosingTheWindowDeletesItsConsoleOnly) {
    // Two views on one model show that the closing console takes itself off the list and leaves
    // its neighbour there.
    vtl::Model model;
    vtl::View other;
    bool gone = false;
    auto* console = new TypedConsole(&gone);
    model.addView(&other);
    model.addView(console);
    ConsoleFrame* frame = console->getFrame();
    // The forced close cannot be vetoed, but the deletion waits for idle time, so the checks come
    // after settle().
    frame->Close(true);
    settle();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(isOpen(frame));
    EXPECT_EQ(model.getViews(), std::vector<vtl::View*>{&other});
    // The view is destroyed before the model, being declared after it, so it is taken off while
    // both still exist.
    model.removeView(&other);
}

TEST_F(ConsoleWindowTest, CloseConsoleDoesWhatTheCloseBoxDoes) {
    bool gone = false;
    auto* console = new TypedConsole(&gone);
    ConsoleFrame* frame = console->getFrame();
    console->closeConsole();
    settle();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(isOpen(frame));
}

TEST_F(ConsoleWindowTest, AConsoleDeletedByItsClientClosesItsWindowWhichReachesItNoMore) {
    auto console = std::make_unique<TypedConsole>();
    ConsoleFrame* frame = console->getFrame();
    // The opposite order to the closing tests: the console goes first. The window must drop its
    // owner at once, because it stays alive until idle time and can still receive events.
    console.reset();  // as the game manager deletes a client's views
    EXPECT_EQ(frame->getOwner(), nullptr);
    // With no owner the line is still echoed, but passed to nobody; a pointer kept to the deleted
    // console would be used here.
    enter(*frame, "y");  // before the window is gone: nobody to reach
    EXPECT_EQ(itemsOf(frame->getActionList()), Lines{"y"});
    settle();
    EXPECT_FALSE(isOpen(frame));
}

TEST_F(ConsoleWindowTest, AtUnloadEveryConsoleWindowGoesAtOnceWithItsConsole) {
    bool firstGone = false, secondGone = false;
    // Not kept in a variable: only the flag can tell that destroyAllNow() found this console
    // through its window.
    new TypedConsole(&firstGone);
    auto* second = new TypedConsole(&secondGone);
    ConsoleFrame* closing = second->getFrame();
    // Puts one window on the toolkit's list of pending deletions, so the test covers both an open
    // window and a closing one.
    closing->Close(true);  // already waiting for the idle time
    ConsoleFrame::destroyAllNow();
    EXPECT_TRUE(firstGone);
    EXPECT_TRUE(secondGone);
    // A window deleted at once must also leave the pending list, or the next idle time would
    // delete it a second time. The settle() at the end runs that idle time.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(closing));
    EXPECT_FALSE(isOpen(closing));
    settle();
}

TEST_F(ConsoleWindowTest, AWindowWithoutItsLayoutIsEmptyAndTakesNoInput) {
    // Loading comes first for two reasons: there must be something to unload, and the module's
    // layout must count as tried, so that the new console does not load it again.
    ConsoleLayout::module().ensureLoaded();
    ASSERT_TRUE(wxXmlResource::Get()->Unload(wxString(kLayoutPath)));
    auto* console = new TypedConsole;
    // Put back straight after the console is made, so later tests find the layout. The frame stays
    // empty even so, because it was built while the layout was away.
    ASSERT_TRUE(wxXmlResource::Get()->Load(wxString(kLayoutPath)));
    ConsoleFrame* frame = console->getFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->hasControls());
    EXPECT_TRUE(log.contains("Missing wxXmlResource::Get()->Load() in OnInit()?")) << log.text();
    console->appendAction("dropped");
    console->appendStatus("dropped");
    // There is no command field to send this from, so the event carries the field's id and goes to
    // the frame itself.
    wxCommandEvent event(wxEVT_TEXT_ENTER, XRCID("ID_COMMAND_TEXTCTRL"));
    frame->ProcessWindowEvent(event);
    EXPECT_TRUE(console->typed.empty());
}

TEST_F(ConsoleWindowTest, TheLayoutIsLoadedOnceEvenWhenTheFirstLoadFailed) {
    // A separate object, so the failed attempt does not mark the module's shared layout as tried.
    ConsoleLayout layout;
    resources.folder->layout = L"";
    EXPECT_FALSE(layout.ensureLoaded());
    EXPECT_EQ(resources.folder->asked, 1);
    resources.folder->layout = kLayoutPath;
    // The file could be found now, but the first answer stands: the result is still false and the
    // folder is not asked again, so the count stays at 1.
    EXPECT_FALSE(layout.ensureLoaded());
    EXPECT_EQ(resources.folder->asked, 1);
    EXPECT_TRUE(layout.wasTried());
}

TEST_F(ConsoleWindowTest, ALayoutNestedTooDeepIsRefusedBeforeTheToolkitLoadsIt) {
    TempFolder dir("deep-console");
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource>";
    // About 6.6 million characters of well-formed nesting. A reader that goes one call deeper for
    // each level could run out of stack, so the refusal has to come before such a reader sees the
    // text.
    for (int i = 0; i < 200000; ++i) text += "<object class=\"wxPanel\">";
    for (int i = 0; i < 200000; ++i) text += "</object>";
    resources.folder->layout = vtl::toUnicode(dir.write("console.xrc", text + "</resource>\n"));
    ConsoleLayout layout;
    // Drops earlier records, so the count below covers this one attempt: a single line naming the
    // file.
    log.clear();
    EXPECT_FALSE(layout.ensureLoaded());
    EXPECT_EQ(1u, log.records().size()) << log.text();
    EXPECT_TRUE(log.contains("Cannot take the layout " + dir.file("console.xrc") + ": ")) << log.text();
}

using Respelling = std::vector<std::pair<std::string, std::string>>;

// The module's console layout, the first of each text written anew.
std::string consoleLayoutWith(const Respelling& respelling) {
    std::string text = readFile(vtl::toAnsi(kLayoutPath));
    // The pairs are applied in turn, each to the first match in the text as it then stands. The
    // same pair given twice changes two places only if the new text no longer contains the old
    // one.
    for (const auto& [from, to] : respelling) {
        const size_t at = text.find(from);
        // A text that is not found fails the test instead of quietly leaving the layout as it was,
        // which would make the case check nothing.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

// A console layout of the test's own, loaded as the module loads its own,
// in place of the module's until it goes.
class OwnConsoleLayout {
public:
    explicit OwnConsoleLayout(const std::string& text) {
        path = folder_.write("console.xrc", text);
        // The order matters. The module's layout is marked as tried first, so that a console does
        // not load it again later; then it is unloaded, because both files describe the same
        // window and only one may answer for it.
        ConsoleLayout::module().ensureLoaded();
        wxXmlResource::Get()->Unload(wxString(kLayoutPath));
        taken = loadLayoutFile(vtl::toUnicode(path));
    }
    ~OwnConsoleLayout() {
        // Undoes the swap while the file still exists: the folder is a member, so it is removed
        // after this body has run.
        wxXmlResource::Get()->Unload(wxString::FromUTF8(path));
        wxXmlResource::Get()->Load(wxString(kLayoutPath));
    }
    OwnConsoleLayout(const OwnConsoleLayout&) = delete;
    OwnConsoleLayout& operator=(const OwnConsoleLayout&) = delete;

    std::string path;
    // Whether the loader took the file. A test checks it before making a console, since a refused
    // file would leave no layout at all.
    bool taken = false;

private:
    TempFolder folder_{"console-layout"};
};

std::string shown(const wxSize& size) { return std::to_string(size.x) + " x " + std::to_string(size.y); }

// Nothing to mend: the window as the toolkit alone makes it of the layout.
void expectLaidOutAsByTheToolkit(wxFrame& frame) {
    // A bare frame filled by the toolkit, with none of the console's own code, serves as the
    // measure. The other frame must already be laid out when this is called, or the sizes would
    // not be comparable.
    wxFrame plain;
    ASSERT_TRUE(wxXmlResource::Get()->LoadFrame(&plain, nullptr, "ID_CONSOLE"));
    plain.Show();
    layOutNow(plain);
    EXPECT_EQ(plain.GetClientSize(), frame.GetClientSize());
    // The rectangles are compared control by control, so a shift inside a window of the right size
    // is noticed too.
    for (const char* name : {"ID_STATUS_LISTBOX", "ID_ACTION_LISTBOX", "ID_COMMAND_TEXTCTRL", "ID_ENTER_BUTTON"})
        EXPECT_EQ(plain.FindWindow(XRCID(name))->GetRect(), frame.FindWindow(XRCID(name))->GetRect()) << name;
}

TEST_F(ConsoleWindowTest, ATakenLayoutIsLaidOutWithoutAWordFromGtk) {
    struct Case {
        const char* what;
        Respelling respelling;
    };
    // Each list's style, written anew in the same words.
    const std::string kListStyle = "<style>wxLB_SINGLE|wxLB_HSCROLL</style>";
    // The flags mean the same in either order, but the text differs. After the first list is
    // rewritten, the second identical pair therefore finds the second list and not the first
    // again.
    const std::string kListStyleAnew = "<style>wxLB_HSCROLL|wxLB_SINGLE</style>";
    const Case cases[] = {
        {"the module's layout", {}},
        // The toolkit guesses a list box narrower than GTK draws one.
        {"a border of 300 on the first list", {{"<border>4</border>", "<border>300</border>"}}},
        {"a border of 100 on every item", {{"<border>4</border>", "<border>100</border>"}}},
        {"both lists of a pixel", {{kListStyle, kListStyleAnew + "<size>1,1</size>"},
                                   {kListStyle, kListStyleAnew + "<size>1,1</size>"}}},
        {"a command field of a pixel", {{"<style>wxTE_PROCESS_ENTER</style>", "<size>1,1</size>"}}},
        {"a button of five pixels", {{"<label>Enter</label>", "<label>Enter</label><size>5,5</size>"}}},
        {"a panel smaller than its items",
         {{"name=\"ID_CONSOLE_PANEL\">", "name=\"ID_CONSOLE_PANEL\"><size>50,50</size>"}}},
    };
    const std::string wide(300, 'w');
    for (const Case& c : cases) {
        // Lives for one turn of the loop, so each case starts from the module's own layout again.
        OwnConsoleLayout layout(consoleLayoutWith(c.respelling));
        ASSERT_TRUE(layout.taken) << c.what << "\n" << log.text();
        log.clear();
        // In place before the console is made, so that messages from building the window are
        // caught along with those from laying it out.
        GtkMessages gtk;
        ASSERT_TRUE(gtk.installed());
        auto* console = new TypedConsole;
        ConsoleFrame& frame = *console->getFrame();
        ASSERT_TRUE(frame.hasControls()) << c.what << "\n" << log.text();
        EXPECT_FALSE(log.contains("Cannot take the layout")) << c.what << "\n" << log.text();
        layOutNow(frame);
        // Only the unchanged layout is compared: there the console must not alter anything, while
        // the other cases may need sizes the toolkit alone would not choose.
        if (c.respelling.empty()) expectLaidOutAsByTheToolkit(frame);
        // Lines wider and more than the lists show bring out their scroll bars.
        for (int i = 0; i < 20; ++i) console->appendAction(wide);
        console->appendStatus(wide + "\n" + wide + "\n" + wide + "\n" + wide);
        // Laid out once more, so the scroll bars brought out by the long lines take part before
        // the messages are read.
        layOutNow(frame);
        EXPECT_EQ("", gtk.text()) << c.what;
        // The window must be gone before the layout it came from is swapped back at the end of
        // this turn.
        console->closeConsole();
        settle();
    }
}

TEST_F(ConsoleWindowTest, ALayoutWhoseControlsCannotFitTheScreenIsRefusedWithOneLine) {
    // The layout's numbers fit the screen: a list's border on its two sides
    // leaves it 20 pixels. GTK draws no list box that narrow.
    const wxSize screen = wxDisplay().GetClientArea().GetSize();
    // On a screen 1280 pixels wide the border is (1280 - 20) / 2 = 630, and 2 * 630 leaves 20 for
    // the list.
    const std::string border = std::to_string((screen.x - 20) / 2);
    // Without the top flag the large border counts only sideways, so the width alone is what does
    // not fit.
    OwnConsoleLayout layout(consoleLayoutWith({{"wxEXPAND|wxLEFT|wxRIGHT|wxTOP", "wxEXPAND|wxLEFT|wxRIGHT"},
                                               {"<border>4</border>", "<border>" + border + "</border>"}}));
    // The file itself is accepted; the refusal comes only when a window is built from it and its
    // controls are measured.
    ASSERT_TRUE(layout.taken) << log.text();
    log.clear();
    auto* console = new TypedConsole;
    ConsoleFrame* frame = console->getFrame();
    EXPECT_FALSE(frame->hasControls());
    // A refused layout leaves no half-built panel behind in the frame.
    EXPECT_TRUE(frame->GetChildren().empty());
    ASSERT_EQ(1u, log.count("Cannot take the layout ")) << log.text();
    EXPECT_TRUE(log.contains("Cannot take the layout " + layout.path + ": the sizer of the window \"ID_CONSOLE_PANEL\""
                             " needs ")) << log.text();
    EXPECT_TRUE(log.contains(" pixels for its items, more than a screen holds: " + shown(screen))) << log.text();
    // Unloaded: the next console goes without it, as without the file.
    auto* next = new TypedConsole;
    EXPECT_FALSE(next->getFrame()->hasControls());
    // Still one: the refusal is not repeated for the second console, which reports the missing
    // layout instead.
    EXPECT_EQ(1u, log.count("Cannot take the layout ")) << log.text();
    EXPECT_EQ(1u, log.count("Missing wxXmlResource::Get()->Load() in OnInit()?")) << log.text();
    EXPECT_FALSE(log.contains("XRC error")) << log.text();
}

TEST_F(ConsoleWindowTest, TheFactoryMakesTheConsoleOfEachKind) {
    ModuleConsoleFactory factory;
    for (int32_t kind : {0, 1, 2, 3}) {
        // The test owns the view, so the console is deleted at the end of each turn and its window
        // waits for the settle() after the loop.
        std::unique_ptr<vtl::View> view(factory.createConsoleView(kind));
        auto* console = dynamic_cast<ConsoleView*>(view.get());
        ASSERT_NE(console, nullptr) << kind;
        EXPECT_NE(console->getFrame(), nullptr) << kind;
        EXPECT_TRUE(console->isAsynchronous()) << kind;
        // The casts also pin the class tree: kind 0 is a ring console and a tour console at once,
        // kind 1 a tour console only, and kinds 2 and 3 are observers.
        EXPECT_EQ(dynamic_cast<RingPlayerConsole*>(console) != nullptr, kind == 0) << kind;
        EXPECT_EQ(dynamic_cast<TourPlayerConsole*>(console) != nullptr, kind <= 1) << kind;
        EXPECT_EQ(dynamic_cast<ObserverConsole*>(console) != nullptr, kind >= 2) << kind;
    }
    // An unknown kind gives null and not some default console.
    EXPECT_EQ(factory.createConsoleView(7), nullptr);
    settle();

    factory.createLobbyConsole();
    // The factory call's result is not used here, so the console is looked up through the owners
    // of the open windows.
    LobbyConsole* lobby = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<ConsoleFrame*>(w))
            if (auto* owner = dynamic_cast<LobbyConsole*>(frame->getOwner())) lobby = owner;
    ASSERT_NE(lobby, nullptr);
    lobby->closeConsole();
    settle();
}

}  // namespace
