#pragma once
// A table window in a frame of its own, on the fake host, with a clock the
// test sets and a builder that shows the boxes a test puts on the table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/frame.h>

#include "../../scene/GuiTestHelpers.h"
#include "FakeHost.h"
#include "TableFakes.h"
#include "TestClients.h"
#include "scene/Renderer.h"
#include "table/view/TableBuilder.h"
#include "table/view/tlbView.h"
#include "table/window/tblTable.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

// Time stands still until the test moves it.
class StepClock : public vtl::Clock {
public:
    StepClock() : previous_(&vtl::clock()) { vtl::setClock(this); }
    ~StepClock() override { vtl::setClock(previous_ == this ? nullptr : previous_); }
    int64_t ticks() const override { return now; }
    int64_t wallMilliseconds() const override { return 1767225600000LL + now; }
    int64_t now = 0;

private:
    vtl::Clock* previous_;
};

// The animation switch as a test sets it.
class SwitchableConfig : public fakes::FakeConfigInfo {
public:
    bool isAnimationOn() override { return animation; }
    bool animation = true;
};

// Shows the test's boxes on every rebuild.
class ShowBoxes : public TableBuilder {
public:
    ShowBoxes(tlbView& view, const std::vector<tblObject*>& boxes) : TableBuilder(view), boxes_(boxes) {}
    void build(BuilderSlot) override {
        for (tblObject* box : boxes_) box->setVisible(true);
    }

private:
    const std::vector<tblObject*>& boxes_;
};

class TableWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = tblTable::kWidth;
    static constexpr int kHeight = tblTable::kHeight;

    TableWindowTest();
    ~TableWindowTest() override;

    // A ring seat's client whose game type has the movie user value 5.
    void withClient();
    // The table bound to the view; the boxes take the tiles' slot.
    void init() {
        table->init(&view);
        table->getTableView()->setBuilder(BuilderSlot::Tiles, std::make_shared<ShowBoxes>(*table->getTableView(), shown));
    }
    // A box on the table, shown by every rebuild.
    template <class Box = tabletest::BoxWindow>
    Box* addBox(ItemRect rect, const std::string& image = "box", bool clickable = true) {
        Box* box = table->getTableView()->adopt(std::make_unique<Box>(rect, 0.0f, image));
        if (clickable) table->getTableView()->addHitObject(box);
        shown.push_back(box);
        return box;
    }
    // A dirty frame into the canvas: the boxes are drawn.
    void frame() {
        table->invalidate();
        table->renderFrame(canvas.dc());
    }
    void mouse(wxEventType type, int x, int y);
    vtl::FlashStandIn* foreground() { return vtl::asFlashStandIn(table->getForegroundMovie()); }
    vtl::FlashStandIn* background() { return vtl::asFlashStandIn(table->getBackgroundMovie()); }

    StepClock clock;
    fakes::FakeHost host;
    SwitchableConfig config;
    tabletest::InfoOverride configOverride{"ConfigInfo", &config};
    tabletest::TableResources resources;
    vtl::LogCapture log;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<GameClient> client;
    tabletest::FakeGameView view;
    Canvas canvas{kWidth, kHeight};
    wxFrame* window;
    tblTable* table;
    std::vector<tblObject*> shown;
};
