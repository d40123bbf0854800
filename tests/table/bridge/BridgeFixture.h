#pragma once
// A ring seat's table: the ring states are real, the table view is driven
// through a small graphical view whose table window has stand-in movies.
#include <string>
#include <vector>

#include "RingFixture.h"
#include "TableFakes.h"
#include "table/view/tlbView.h"

class BridgeFixture : public RingFixture {
protected:
    BridgeFixture() {
        gameType->setRestFlag(1);
        tableView.tableWindow = &window;
        tableView.mySeat = 1;
    }
    ~BridgeFixture() override { tableView.show(nullptr); }

    // The client in that state, shown on the table.
    void enter(int32_t code) {
        start(code);
        tableView.show(client.get());
        takeRequests();
    }
    vtl::FlashStandIn& movie() { return *window.foreground; }
    // "name(arguments...)" of every call into the foreground movie; cleared.
    std::vector<std::wstring> takeCalls() {
        std::vector<std::wstring> texts;
        for (const vtl::FlashCall& call : movie().getCalls()) texts.push_back(movie().describe(call));
        movie().clearCalls();
        return texts;
    }

    tabletest::TableResources resources;
    tabletest::FakeGameView tableView;
    tabletest::FakeTableWindow window;
    tlbView table{&tableView};
};
