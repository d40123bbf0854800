#pragma once
#include <cstdint>

#include "table/view/TableBuilder.h"

// The last builder: every ten seconds at most, the host's net level, sent to
// the foreground movie ("setNetStatusEx") when it changed.
class NetStatusBuilder : public TableBuilder {
public:
    static constexpr uint32_t kCheckMs = 10000;

    using TableBuilder::TableBuilder;
    void build(BuilderSlot slot) override;

    int getLastLevel() const { return lastLevel_; }

private:
    int lastLevel_ = -2;
    uint32_t lastCheck_ = 0;  // millisecond tick, wrapping
};
