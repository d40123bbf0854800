/*
 * Supplies the default behaviour of a protocol state and its one-shot timer, whose firing reaches
 * onTimeout() only while the state is the client's current one.
 */
#include "session/core/GameState.h"

#include "model/ClientAction.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"

GameState::GameState(GameClient& client, int32_t id)
    : client_(client), id_(id), timer_([this](vtl::Timer&) { OnTimer(); }, kTimerId) {}

// Pure virtual, yet it needs a body because derived destructors call it.
GameState::~GameState() = default;

void GameState::onEnter(GameState*) {}
void GameState::onLeave(GameState*) {}
void GameState::prepare() {}

std::string GameState::toString() const {
    return "GameState " + objectIdentifier(this) + " " + getStateName(id_);
}

bool GameState::accept(const vtl::Message&, int match) { return match == 0; }

void GameState::onTimeout(int32_t) {}

void GameState::startTimer(int milliseconds, int32_t tag) {
    tag_ = tag;
    timer_.start(milliseconds, true);
}

void GameState::stopTimer() {
    timer_.stop();
    tag_ = -1;
}

int32_t GameState::setSessionState(int32_t code) { return client_.setSessionState(code); }

bool GameState::isCurrent() const { return client_.getCurrentState() == this; }

void GameState::OnTimer() {
    // A state can be left with its timer running; that late firing is dropped and the tag cleared.
    if (!isCurrent()) {
        stopTimer();
        return;
    }
    onTimeout(tag_);
}
