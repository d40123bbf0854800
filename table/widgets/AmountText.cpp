/*
 * Writes plain numbers and money amounts as wide text.
 */
#include "table/widgets/AmountText.h"

#include <iomanip>
#include <locale>
#include <sstream>

std::wstring fixedText(double value, int decimals) {
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::wstring moneyText(int64_t amount, int decimals) {
    // The minus sign follows the dollar sign: -2500 with two decimals gives "$-0.25".
    return L"$" + fixedText(static_cast<double>(amount) * 0.0001, decimals);
}

std::wstring amountText(int64_t amount) { return std::to_wstring(amount); }
