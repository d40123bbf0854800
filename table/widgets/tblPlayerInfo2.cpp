/*
 * Keeps a player's profile fields and has the background movie show them. A changed field marks
 * the panel dirty, and draw then sends the whole profile under this object's handle. The same
 * handle hides it again, from update when the panel becomes invisible or from the destructor.
 */
#include "table/widgets/tblPlayerInfo2.h"

#include "table/TableClientView.h"
#include "table/widgets/AmountText.h"
#include "table/bridge/MovieCall.h"
#include "table/widgets/WidgetContext.h"

template <class T>
void tblPlayerInfo2::change(T& field, const T& value) {
    // Setting an equal value causes no redraw and so no further movie call.
    if (field == value) return;
    field = value;
    invalidate();
}

tblPlayerInfo2::~tblPlayerInfo2() {
    if (node()) node()->setVisible(false);
    // The movie knows the profile by this object's address, so it must be hidden before that
    // address can be used again.
    if (vtl::IFlashContainer* movie = backgroundMovieOf(*this))
        callMovie(movie, L"hideProfile", {objectHandle(this)});
}

void tblPlayerInfo2::setMode(int status) {
    TableClientView* view = clientViewOf(*this);
    if (!view || !view->getTableWindow()) return;
    change(status_, status);
}

void tblPlayerInfo2::setAmount(int64_t amount) { change(amount_, amount); }
void tblPlayerInfo2::setName(const std::wstring& name) { change(name_, name); }
void tblPlayerInfo2::setFirstNumber(int value) { change(firstNumber_, value); }
void tblPlayerInfo2::setRatio(int ratio) { change(ratio_, ratio); }
void tblPlayerInfo2::setSecondNumber(int value) { change(secondNumber_, value); }
void tblPlayerInfo2::setLevelText(const std::wstring& text) { change(levelText_, text); }
void tblPlayerInfo2::setMoney(bool money) { change(money_, money); }

std::wstring tblPlayerInfo2::amountArgument() const {
    if (amount_ < 0) return std::wstring();
    // The whole-number form wins over the money form and keeps the low 32 bits: 4294967301 becomes
    // 5.
    if (integerAmount_) return std::to_wstring(static_cast<int32_t>(amount_));
    if (money_) return moneyText(amount_, 2);
    return amountText(amount_);
}

void tblPlayerInfo2::draw() {
    vtl::IFlashContainer* movie = backgroundMovieOf(*this);
    if (!movie) return;
    callMovie(movie, L"showProfile",
              {objectHandle(this), std::to_wstring(firstNumber_), name_, levelText_,
               amountArgument(), fixedText(ratio_ * 0.01, 6),
               std::to_wstring(status_), std::to_wstring(secondNumber_)});
    shown_ = true;
}

void tblPlayerInfo2::update() {
    if (isVisible() || !shown_) return;
    callMovie(backgroundMovieOf(*this), L"hideProfile", {objectHandle(this)});
    // Clearing the flag sends the hide once for each showing.
    shown_ = false;
}
