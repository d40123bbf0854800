#pragma once
#include <cstdint>
#include <string>

#include "scene/tblObject.h"

// A player's profile, drawn by the background movie: it adds no items of its
// own, its drawing is the movie's "showProfile".
class tblPlayerInfo2 : public tblObject {
public:
    tblPlayerInfo2() = default;
    tblPlayerInfo2(const tblPlayerInfo2&) = default;
    tblPlayerInfo2& operator=(const tblPlayerInfo2&) = delete;
    // Hides the profile in the movie.
    ~tblPlayerInfo2() override;

    std::string className() const override { return "tblPlayerInfo2"; }
    void onCreate() override {}
    void draw() override;
    // A profile that was shown and is now hidden is hidden in the movie.
    void update() override;

    // Only while the table window exists; marks dirty when it changes.
    void setMode(int status);
    // Amounts as whole numbers (low 32 bits) rather than money.
    void setProfileFlag(bool integerAmount) { integerAmount_ = integerAmount; }

    // The builder's fields; each marks the panel dirty when it changes.
    void setAmount(int64_t amount);
    void setName(const std::wstring& name);
    void setFirstNumber(int value);
    void setRatio(int ratio);
    void setSecondNumber(int value);
    void setLevelText(const std::wstring& text);
    void setMoney(bool money);

    int getStatus() const { return status_; }
    int64_t getAmount() const { return amount_; }
    const std::wstring& getName() const { return name_; }
    bool isShown() const { return shown_; }
    bool isIntegerAmount() const { return integerAmount_; }

    // The fifth argument of "showProfile".
    std::wstring amountArgument() const;

private:
    template <class T>
    void change(T& field, const T& value);

    int status_ = 1;
    int64_t amount_ = 0;
    std::wstring name_;
    int firstNumber_ = 0;
    int ratio_ = 100;
    int secondNumber_ = -1;
    std::wstring levelText_;
    bool integerAmount_ = false;
    bool money_ = false;
    bool shown_ = false;
};
