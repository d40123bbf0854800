/*
 * Turns a result record's amounts, loss percentages and FAN counts into the short strings the
 * drawn window writes; the record's money flag chooses between dollars with four decimals and
 * plain points.
 */
#include "dialogs/result/gdi/GdiResultTexts.h"

#include "dialogs/result/record/AmountFormats.h"
#include "dialogs/result/record/BalanceInfo.h"

std::wstring gdiAmountText(const BalanceInfo& record, int64_t amount) {
    return record.money ? signedDollars(amount, 4, L"0") : signedPoints(amount);
}

std::wstring gdiRakeText(const BalanceInfo& record) {
    if (!record.money) return L"+" + absoluteDecimal(record.rake);
    return L"+" + absoluteDollars(record.rake, 4);
}

std::wstring gdiLossSuffix(const std::wstring& lossText, float percent) {
    if (percent == 0) return std::wstring();
    return L" (" + lossText + formatted("%2.2f%%", percent) + L")";
}

std::wstring gdiFanText(const BalanceInfo& record) {
    return std::to_wstring(record.patternFan) + L" + " + std::to_wstring(record.extraFan);
}

std::wstring gdiRateText(int32_t gameTypeParam) {
    // A value of 500 gives 5 and the text " 5%", padded to two characters.
    return formatted("%2.0f%%", static_cast<double>(gameTypeParam) * 0.01);
}
