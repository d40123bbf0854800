#pragma once
// What the table window's tests share: the layouts and images loaded once,
// a client of any kind and state with a graphical view on it, a ting option
// window the view makes through a dialog factory, and a ranking panel link
// that counts its calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "TestClients.h"
#include "WindowsTestHost.h"
#include "windows/DialogFactory.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewLinks.h"

namespace frametest {

// The image handlers, and the built layouts in the toolkit's global layout
// resource, loaded by the first view of the process; once.
void loadLayouts();

// A view of the user's seat 0.
class TestView : public GameClientView {
public:
    int getMySeat() override { return 0; }
};

// The ting option window the view keeps (hidden until a test shows it).
class TestTingWindow : public wxFrame, public TingOptionWindow {
public:
    explicit TestTingWindow(wxWindow* parent)
        : wxFrame(parent, wxID_ANY, "ting", wxPoint(5, 5), wxSize(281, 72), wxBORDER_NONE) {}
    wxWindow* getWindow() override { return this; }
    bool getAutoGang() const override { return false; }
    bool getZiMoOnly() const override { return false; }
    void clearFlags() override {}
};

class TingWindowFactory : public DialogFactory {
public:
    TingOptionWindow* createTingOptionFrame(GameClientView&, wxWindow* parent, int, const wxString&,
                                            const wxPoint&, const wxSize&, long) override {
        return new TestTingWindow(parent);
    }
};

class CountingRankLink : public RankPanelLink {
public:
    wxWindow* getPanelWindow() override { return nullptr; }
    void detachViews() override { ++detached; }
    void attachViews() override { ++attached; }
    void showFinalTable(bool show) override { finalTables.push_back(show); }
    int detached = 0;
    int attached = 0;
    std::vector<bool> finalTables;
};

// The host with the built resources as the "mahjong" folder, a client of
// the kind in the state, and a view on it; everything goes at the end.
class TableWindowFixture {
public:
    // Makes the client of a session once the host is there; by default a
    // test client with the states 0, 1, 16, 18, 20, 33 and 49.
    using ClientMaker = std::function<SafePtr<GameClient>(vtl::ActiveSession*)>;

    TableWindowFixture(int32_t kind, int32_t state, const ClientMaker& make = ClientMaker());
    ~TableWindowFixture();
    TableWindowFixture(const TableWindowFixture&) = delete;
    TableWindowFixture& operator=(const TableWindowFixture&) = delete;

    // The view's table window, made and shown.
    QXMahjongFrame* showFrame();
    // The requests for "mahjong" posted so far: their codes and values.
    std::vector<std::pair<int32_t, intptr_t>> mahjongRequests() const;
    // What the view is known by in such a request.
    intptr_t viewValue() const;
    // Lets the toolkit run what was posted and delete what was destroyed.
    static void settle();

private:
    // Before the host: the first view of the process needs one of its own.
    bool layoutsLoaded_ = (loadLayouts(), true);

public:
    windowstest::WindowsHost host;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<GameClient> client;
    TestView* view = nullptr;

private:
    TingWindowFactory tingFactory_;
    DialogFactoryRegistration tingRegistration_{&tingFactory_};
};

}  // namespace frametest
