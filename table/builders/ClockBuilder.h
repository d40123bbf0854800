#pragma once
#include <memory>

#include "table/bridge/ClockReading.h"
#include "table/bridge/MovieCall.h"
#include "table/view/TableBuilder.h"
#include "table/view/tlbView.h"

// The centre clock of the foreground movie. Clock is the table's clock
// widget (made on first need, kept by the view): its setArrow and setTimer
// pass the reading on to the movie. While no clock is shown the movie is
// told "showCenter" with "0".
template <class Clock>
class ClockBuilder : public TableBuilder {
public:
    using TableBuilder::TableBuilder;

    void build(BuilderSlot) override {
        TableClientView* client = clientView();
        if (!client) return;
        const ClockReading reading = readClock(*client);
        if (!reading.shown) {
            callMovie(view().getForegroundMovie(), L"showCenter", {L"0"});
            return;
        }
        if (!clock_) clock_ = view().adopt(std::make_unique<Clock>());
        clock_->setArrow(reading.arrow);
        clock_->setTimer(reading.seconds);
        clock_->setVisible(true);
    }

    Clock* getClock() const { return clock_; }

private:
    Clock* clock_ = nullptr;
};
