#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "scene/tblObject.h"
#include "table/widgets/tblTextObj.h"

// Two texts and two numbers, as two of the panels show them.
struct PanelFigures {
    std::wstring first;
    std::wstring second;
    int firstNumber = 0;
    int secondNumber = 0;

    bool operator==(const PanelFigures& o) const {
        return first == o.first && second == o.second && firstNumber == o.firstNumber &&
               secondNumber == o.secondNumber;
    }
};

// The seat back: prevailing wind and dealer, and two lines (the round
// amount above, the Base below).
class tblBack : public tblObject {
public:
    std::string className() const override { return "tblBack"; }
    // The background picture, a top-level node of its own drawn once, and
    // the two lines under the panel.
    void onCreate() override;
    void draw() override;
    void update() override {}

    void setInfo(const std::wstring& info);
    // The wind pictures: the prevailing wind and the dealer (0..3 each).
    void setFrames(int first, int second);
    void setName(const std::wstring& name);

    int getFirstFrame() const { return firstFrame_; }
    int getSecondFrame() const { return secondFrame_; }
    const std::wstring& getInfo() const { return info_; }
    const std::wstring& getName() const { return name_; }
    tblRectObj& background() { return background_; }
    tblTextObj& line(int i) { return lines_[i]; }

private:
    int firstFrame_ = 0;
    int secondFrame_ = 0;
    std::wstring info_;
    std::wstring name_;
    tblRectObj background_;
    std::array<tblTextObj, 2> lines_;
};

// The tournament information between hands; while it shows, the foreground
// movie shows the waiting advert.
class tblTourInfo : public tblObject {
public:
    static constexpr int kLines = 8;

    std::string className() const override { return "tblTourInfo"; }
    void onCreate() override {}
    void draw() override;
    // Tells the movie when the panel became visible or hidden.
    void update() override;

    void setInfo(const std::wstring& first, const std::wstring& second, int firstNumber,
                 int secondNumber);
    bool isShown() const { return shown_; }
    const PanelFigures& getInfo() const { return info_; }
    tblTextObj& line(int i) { return lines_[i]; }

private:
    std::array<tblTextObj, kLines> lines_;
    bool shown_ = false;
    PanelFigures info_;
};

// The ring game's waiting list: the game type's text and amount, the
// list's figure and the seconds waited.
class tblWaitingInfo : public tblObject {
public:
    std::string className() const override { return "tblWaitingInfo"; }
    void onCreate() override {}
    void draw() override;
    void update() override {}

    void setInfo(const std::wstring& text, int64_t amount, int firstNumber, int secondNumber);
    void setMoney(bool money);
    tblTextObj& line(int i) { return lines_[i]; }

private:
    std::wstring text_;
    int64_t amount_ = 0;
    int firstNumber_ = 0;
    int secondNumber_ = 0;
    bool money_ = false;
    std::array<tblTextObj, 4> lines_;
};

// The tournament waiting panel.
class tblTWaitingInfo : public tblObject {
public:
    std::string className() const override { return "tblTWaitingInfo"; }
    void onCreate() override {}
    void draw() override;
    void update() override {}

    // An empty second text leaves the second line as it was.
    void setInfo(const std::wstring& first, const std::wstring& second, int firstNumber,
                 int secondNumber);
    const PanelFigures& getInfo() const { return info_; }
    tblTextObj& line(int i) { return lines_[i]; }

private:
    std::array<tblTextObj, 4> lines_;
    PanelFigures info_;
};
