#pragma once
#include <cstdint>

#include "vtl/ModelView.h"

class GameClient;
class RankInfoMovie;

// The rank-info movie's views on the host's models; each tells its
// controller's movie what changed. All but the quit-flag view are owned by
// the controller.

// A window of the tournament's ranking: sends the rows the movie asked for.
class RankInfoItemsView : public vtl::View {
public:
    explicit RankInfoItemsView(RankInfoMovie& owner) : owner_(owner) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    RankInfoMovie& owner_;
};

// The members of a series: sends them with the names of their levels.
class RankInfoLevelView : public vtl::View {
public:
    explicit RankInfoLevelView(RankInfoMovie& owner) : vtl::View(true), owner_(owner) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    RankInfoMovie& owner_;
};

// The tournament's state: sends how many players are out of how many.
class RankInfoOutView : public vtl::View {
public:
    explicit RankInfoOutView(RankInfoMovie& owner) : owner_(owner) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    RankInfoMovie& owner_;
};

// The host's user: the user's own entry in the ranking.
class RankInfoMeView : public vtl::View {
public:
    explicit RankInfoMeView(RankInfoMovie& owner) : owner_(owner) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    RankInfoMovie& owner_;
};

// The game client, for the quit flag of a zhantuan ring game. It is one of
// the client's views: when its table window goes the controller takes it
// off the client and deletes it, unless it went already with the rest of
// the client's views (the game manager holds those weakly while it deletes
// them, so that none is deleted twice).
class RankInfoQuitFlagView : public vtl::View {
public:
    explicit RankInfoQuitFlagView(RankInfoMovie& owner) : owner_(&owner) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    void clearOwner() { owner_ = nullptr; }
    bool hasOwner() const { return owner_ != nullptr; }

private:
    RankInfoMovie* owner_;
};
