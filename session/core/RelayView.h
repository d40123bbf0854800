#pragma once
#include <functional>

#include "vtl/ModelView.h"

// A synchronous view that passes every update of its model on to its owner.
// The call runs from a copy, so the owner may delete the view from inside it.
class RelayView : public vtl::View {
public:
    explicit RelayView(std::function<void()> onUpdate) : onUpdate_(std::move(onUpdate)) {}

    void onSyncUpdate(uint32_t, void*, vtl::View*) override {
        std::function<void()> call = onUpdate_;
        call();
    }

private:
    std::function<void()> onUpdate_;
};

// The views the waiting states keep on the host's records.
using BuyInAccountView = RelayView;
using BuyInGameTypeView = RelayView;
using WaitingListView = RelayView;
using RebuyBalanceView = RelayView;
using RebuyAccountView = RelayView;
