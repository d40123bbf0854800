#pragma once
#include <map>
#include <memory>

#include "table/view/tlbView.h"

// One button of a kind: the kind and whether it takes clicks now.
struct ButtonTemplate {
    int kind;
    bool enabled;
};

// The buttons a builder keeps by kind: each made on first need as a copy of
// its kind's template (owned by the view, clickable), then only enabled or
// disabled and shown. A kind the builder does not show stays hidden.
template <class Button>
class KeptButtons {
public:
    using Maker = Button (*)(int kind);

    explicit KeptButtons(Maker make) : make_(make) {}

    Button* show(tlbView& view, const ButtonTemplate& t, bool* made = nullptr) {
        auto it = buttons_.find(t.kind);
        if (made) *made = it == buttons_.end();
        if (it == buttons_.end()) {
            Button* button = view.adopt(std::make_unique<Button>(make_(t.kind)));
            view.addHitObject(button);
            it = buttons_.emplace(t.kind, button).first;
        }
        it->second->setEnabled(t.enabled);
        it->second->setVisible(true);
        return it->second;
    }
    Button* find(int kind) const {
        auto it = buttons_.find(kind);
        return it == buttons_.end() ? nullptr : it->second;
    }
    const std::map<int, Button*>& all() const { return buttons_; }

private:
    Maker make_;
    std::map<int, Button*> buttons_;
};
