#pragma once

class TableClientView;

namespace vtl {
class IFlashContainer;
}

// What the table view keeps of its foreground movie: the handler's context
// and the ring-game flags last sent, so that each flag reaches the movie once
// per change ("true" or an empty text).
class ActionMovieContext {
public:
    ActionMovieContext() = default;
    ActionMovieContext(const ActionMovieContext&) = delete;
    ActionMovieContext& operator=(const ActionMovieContext&) = delete;

    // Null until the handler is installed.
    TableClientView* getView() const { return view_; }
    vtl::IFlashContainer* getMovie() const { return movie_; }
    bool isRegistered() const { return movie_ != nullptr; }
    void setRegistration(TableClientView* view, vtl::IFlashContainer* movie) {
        view_ = view;
        movie_ = movie;
    }

    void setRingGameRest(bool on);
    void setRingGameWait(bool on);
    void setRingGameInWaitingList(bool on);
    void setRingGameWait2(bool on);
    void setRingGameNeedRebuy(bool on);

    bool isRest() const { return rest_; }
    bool isWait() const { return wait_; }
    bool isInWaitingList() const { return inWaitingList_; }
    bool isWait2() const { return wait2_; }
    bool isNeedRebuy() const { return needRebuy_; }

private:
    void send(bool& cached, bool on, const wchar_t* function);

    TableClientView* view_ = nullptr;
    vtl::IFlashContainer* movie_ = nullptr;
    bool rest_ = false;
    bool wait_ = false;
    bool inWaitingList_ = false;
    bool wait2_ = false;
    bool needRebuy_ = false;
};
