#pragma once
#include <array>
#include <string>

#include "windows/view/GameClientView.h"

// The views of an observer: the seat shown at the bottom is the one the
// observer follows, which moves with its player when the seats change; the
// chat lines "observe east" ... "observe north" turn the table.
class ObserverView : public GameClientView {
public:
    static constexpr int kSeats = 4;

    void onAttachModel() override;
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    int getMySeat() override { return observedSeat_; }
    bool isChatCommand(const std::wstring& line) override;
    // True for a command, which it runs; false for any other line.
    bool doChatCommand(const std::wstring& line) override;

    const std::array<std::wstring, kSeats>& getSeatNames() const { return seatNames_; }

protected:
    ObserverView() = default;

private:
    // Remembers the names now at the seats.
    void rememberSeats(const SessionInfo& session);
    // The seat of the followed player in a new session record.
    int followedSeat(const SessionInfo& session) const;

    std::array<std::wstring, kSeats> seatNames_;
    int observedSeat_ = 0;
};

// Each tells why the session ended; the tournament's observer also shows its
// table window in every state outside the ones before a table.
class RingObserverView : public ObserverView {
public:
    void onStateChanged(int32_t currentId, int32_t previousId) override;
};
class TourObserverView : public ObserverView {
public:
    void onStateChanged(int32_t currentId, int32_t previousId) override;
};
