#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vtl/SafeReferenced.h"

class Script;

// The kinds of step a script's timeline holds.
enum ScriptStepType : int32_t {
    STEP_START = 0,
    STEP_SHOW_WALL = 1,
    STEP_DICE = 2,
    STEP_DEAL = 3,
    STEP_HIDE_HANDS = 4,
    STEP_SORT_HANDS = 5,
    STEP_BUHUA = 6,  // a flower replacement
    STEP_PAUSE = 7,  // a pause, or the end
};

// One step of a script. The plain step (start, pause, end) does nothing; the
// steps of the deal change the deal script's picture of the table and do
// nothing in any other script.
class wxScriptEvent : public vtl::SafeReferenced {
public:
    explicit wxScriptEvent(int32_t type) : type_(type) {}
    virtual bool execute(Script& script);
    // "wxScriptEvent, type = 3"
    virtual std::string toString() const;
    int32_t getType() const { return type_; }

private:
    int32_t type_;
};

using ScriptStepPtr = SafePtr<wxScriptEvent>;

class ShowWallStep : public wxScriptEvent {
public:
    ShowWallStep() : wxScriptEvent(STEP_SHOW_WALL) {}
    bool execute(Script& script) override;
};

// A roll of two dice; the table animates it.
class DiceStep : public wxScriptEvent {
public:
    DiceStep(int32_t index, int32_t die1, int32_t die2)
        : wxScriptEvent(STEP_DICE), index_(index), die1_(die1), die2_(die2) {}
    int32_t getIndex() const { return index_; }  // 0 the first roll, 1 the second
    int32_t getDie1() const { return die1_; }
    int32_t getDie2() const { return die2_; }

private:
    int32_t index_;
    int32_t die1_;
    int32_t die2_;
};

// Up to four tiles dealt to one seat (absolute, 0..3) in one round.
class DealStep : public wxScriptEvent {
public:
    DealStep(int32_t seat, int32_t round, std::vector<int16_t> tiles)
        : wxScriptEvent(STEP_DEAL), seat_(seat), round_(round), tiles_(std::move(tiles)) {}
    bool execute(Script& script) override;
    int32_t getSeat() const { return seat_; }
    int32_t getRound() const { return round_; }
    const std::vector<int16_t>& getTiles() const { return tiles_; }

private:
    int32_t seat_;
    int32_t round_;
    std::vector<int16_t> tiles_;
};

class HideHandsStep : public wxScriptEvent {
public:
    HideHandsStep() : wxScriptEvent(STEP_HIDE_HANDS) {}
    bool execute(Script& script) override;
};

class SortHandsStep : public wxScriptEvent {
public:
    SortHandsStep() : wxScriptEvent(STEP_SORT_HANDS) {}
    bool execute(Script& script) override;
};

// A flower laid out and replaced by a tile from the tail of the wall.
class BuhuaStep : public wxScriptEvent {
public:
    BuhuaStep(int32_t seat, int16_t replacement, int16_t flower)
        : wxScriptEvent(STEP_BUHUA), seat_(seat), replacement_(replacement), flower_(flower) {}
    bool execute(Script& script) override;
    int32_t getSeat() const { return seat_; }
    int16_t getReplacement() const { return replacement_; }
    int16_t getFlower() const { return flower_; }

private:
    int32_t seat_;
    int16_t replacement_;
    int16_t flower_;
};
