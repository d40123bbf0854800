#pragma once
// The table view of a client with the button builders in their slots, and
// what it shows after a rebuild.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableFakes.h"
#include "table/builders/ActionButtonsBuilder.h"
#include "table/builders/ClaimOptionsBuilder.h"
#include "table/builders/HandButtonsBuilder.h"
#include "table/view/tlbView.h"

// A button as the table shows it: its kind, whether it takes clicks, whether
// its blink runs, and where it stands.
struct ShownButton {
    int kind;
    bool enabled;
    bool blinking;
    int x, y;
    bool operator==(const ShownButton& o) const {
        return kind == o.kind && enabled == o.enabled && blinking == o.blinking && x == o.x && y == o.y;
    }
};
void PrintTo(const ShownButton& b, std::ostream* out);

// A claim option as shown: tile, action code, index and count, place.
struct ShownOption {
    int tile, action, index, count, x, y;
    bool operator==(const ShownOption& o) const {
        return tile == o.tile && action == o.action && index == o.index && count == o.count &&
               x == o.x && y == o.y;
    }
};
void PrintTo(const ShownOption& o, std::ostream* out);

class ButtonTable {
public:
    explicit ButtonTable(GameClient* client);

    // A dirty frame: every object hidden, then every slot built and drawn.
    void rebuild();

    std::vector<ShownButton> handButtons() const;
    bool cancelShown() const;
    bool cancelBlinking() const;
    std::vector<ShownButton> actionButtons() const;
    std::vector<ShownOption> options() const;
    bool tingOptionShown() const;

    tabletest::FakeGameView clientView;
    std::unique_ptr<tlbView> table;
    std::shared_ptr<HandButtonsBuilder> hand;
    std::shared_ptr<ActionButtonsBuilder> action;
    std::shared_ptr<ClaimOptionsBuilder> claims;
};

// A session test fixture with the button table of its client, made on first
// use (after the fixture has made its client).
template <class Fixture>
class WithButtonTable : public Fixture {
public:
    ButtonTable& table() {
        if (!table_) table_.reset(new ButtonTable(this->client.get()));
        return *table_;
    }
    void rebuild() { table().rebuild(); }
    std::vector<ShownButton> shownActions() {
        rebuild();
        return table().actionButtons();
    }

private:
    std::unique_ptr<ButtonTable> table_;
};
