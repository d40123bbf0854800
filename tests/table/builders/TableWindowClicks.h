#pragma once
// A session test fixture's client shown in a real table window under Xvfb,
// with the table's art for its buttons: clicks go in as mouse events.
#include <memory>

#include <wx/frame.h>

#include "ButtonTable.h"
#include "SyntheticMouse.h"
#include "TableFakes.h"
#include "WidgetTestSupport.h"
#include "scene/GDIRenderNode.h"
#include "table/view/tlbView.h"
#include "table/window/tblTable.h"

template <class Fixture>
class OnTableWindow : public Fixture {
public:
    static void SetUpTestSuite() { art_.reset(new widgettest::ScopedTableArt); }
    static void TearDownTestSuite() { art_.reset(); }

    ~OnTableWindow() override { close(); }

    // The client in a table window of its own (after the fixture made it).
    void open() {
        close();
        frame_ = new wxFrame(nullptr, wxID_ANY, "table");
        table_ = new tblTable(frame_, wxID_ANY);
        view.show(this->client.get());
        view.mySeat = this->client->getMySeat();
        table_->init(&view);
    }
    void close() {
        if (frame_) {
            frame_->Destroy();
            wxYield();
        }
        frame_ = nullptr;
        table_ = nullptr;
        view.show(nullptr);
    }
    // A dirty frame: the scene rebuilt from the client.
    void rebuild() {
        table_->getTableView()->prePaint();
        table_->getTableView()->rebuild();
    }
    tlbView& tableView() { return *table_->getTableView(); }

    // Moves onto the object's first picture, presses and releases there.
    void clickOn(const tblObject& object) {
        const auto& node = *static_cast<const GDIRenderNode*>(object.node());
        ASSERT_TRUE(node.visible());
        ASSERT_FALSE(node.images().empty());
        const ItemRect r = node.images().front().dst.movedBy(node.x(), node.y());
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        mouse(wxEVT_MOTION, x, y);
        mouse(wxEVT_LEFT_DOWN, x, y);
        mouse(wxEVT_LEFT_UP, x, y);
    }
    void mouse(wxEventType type, int x, int y) { sendMouse(table_, type, x, y); }

    tabletest::FakeGameView view;

private:
    static std::unique_ptr<widgettest::ScopedTableArt> art_;
    wxFrame* frame_ = nullptr;
    tblTable* table_ = nullptr;
};

template <class Fixture>
std::unique_ptr<widgettest::ScopedTableArt> OnTableWindow<Fixture>::art_;
