#pragma once
#include <memory>
#include <string>

#include "scene/tblAnimation.h"
#include "scene/tblObject.h"

// A widget drawn by a seat: its setters mark it dirty when a value changes.
class tblSeatWidget : public tblObject {
public:
    void onCreate() override {}
    void update() override {}

    int getRelativeSeat() const { return relativeSeat_; }
    void setRelativeSeat(int seat) { change(relativeSeat_, seat); }

protected:
    void change(int& field, int value);

private:
    int relativeSeat_ = 0;
};

// The notice of a seat's last claim or ting: an icon beside the seat, shown
// for two seconds.
class tblActionInfo : public tblSeatWidget {
public:
    static constexpr float kDepth = -105.0f;
    static constexpr int kShowMs = 2000;

    tblActionInfo() = default;
    // A copy is a fresh notice: the show animation stays with its owner.
    tblActionInfo(const tblActionInfo& other) : tblSeatWidget(other), kind_(other.kind_) {}
    tblActionInfo& operator=(const tblActionInfo&) = delete;
    ~tblActionInfo() override;

    std::string className() const override { return "tblActionInfo"; }
    void draw() override;

    // The icon (the table layout's action icon index).
    int getKind() const { return kind_; }
    void setKind(int kind) { change(kind_, kind); }

    // Made on first use; frames 0 and 1999 show the notice, 2000 hides it.
    tblAnimation* getShowAnimation();

private:
    int kind_ = 0;
    std::unique_ptr<tblAnimation> show_;
};

// A marker by a seat: 0 ting, 1 automatic play, 3 to 5 the tournament
// standing of the user.
class tblPlayerFlag : public tblSeatWidget {
public:
    static constexpr int kNone = 6;

    std::string className() const override { return "tblPlayerFlag"; }
    void draw() override;

    int getKind() const { return kind_; }
    void setKind(int kind) { change(kind_, kind); }

private:
    int kind_ = 0;
};

// The flowers a seat has laid out and its seat wind.
class tblHandFlag : public tblSeatWidget {
public:
    static constexpr int kMaxFlowers = 8;
    static constexpr float kDepth = 5.0f;

    std::string className() const override { return "tblHandFlag"; }
    void draw() override;

    int getWind() const { return wind_; }
    void setWind(int wind) { change(wind_, wind); }
    int getFlowerCount() const { return flowerCount_; }
    void setFlowerCount(int count) { change(flowerCount_, count); }

private:
    int wind_ = 0;
    int flowerCount_ = 0;
};
