/*
 * Turns a tournament notice into one line of text and draws it. makeActionText chooses a module
 * text by the notice's type, fills in the base and ante where the text has places for them, and
 * stores the result. draw only reads that stored text, and adds nothing while it is empty.
 */
#include "table/widgets/tblTourAction.h"

#include <algorithm>
#include <cstdint>

#include "model/SessionInfo.h"
#include "model/TourAction.h"
#include "session/core/ModuleText.h"
#include "session/tournament/TournamentRecords.h"
#include "vtl/Text.h"

namespace {

// The text id of a notice that needs neither status nor session info; 0 for
// none.
int32_t plainTextId(int32_t type) {
    struct Entry {
        int32_t type, text;
    };
    static const Entry kTexts[] = {{1, 190},  {2, 191},  {4, 195},  {5, 196},  {10, 197},
                                   {11, 198}, {15, 199}, {16, 200}, {20, 201}, {21, 202},
                                   {30, 203}, {31, 204}, {40, 205}, {41, 206}, {50, 207},
                                   {51, 208}, {100, 209}};
    for (const Entry& e : kTexts)
        if (e.type == type) return e.text;
    return 0;
}

std::wstring withValues(int32_t id, const std::wstring& first) {
    return vtl::replaceSubString(moduleText(id), L"%1", first);
}

}  // namespace

void tblTourAction::makeActionText(const TourAction& notice, const TournamentStatus* status,
                                   const SessionInfo* info) {
    const int32_t type = notice.getType();
    if (type == 3) {
        // Only the low 16 bits of the finish code are compared, so 0x10001 counts as 1 too.
        if (!status)
            text_ = moduleText(194);
        else
            text_ = moduleText(static_cast<int16_t>(status->finishCode) == 1 ? 192 : 193);
    } else if (type >= 304 && type <= 306) {
        if (info) {
            const std::wstring base = std::to_wstring(info->Base);
            const std::wstring ante = std::to_wstring(info->Ante);
            if (type == 304) text_ = withValues(210, base);
            else if (type == 305) text_ = withValues(211, ante);
            else text_ = vtl::replaceSubString(withValues(212, base), L"%2", ante);
        }
    } else if (int32_t id = plainTextId(type)) {
        // An id of 0 means no text and fails the condition above, so an unlisted type ends in the
        // last branch and clears the line.
        text_ = moduleText(id);
    } else {
        text_.clear();
    }
    invalidate();
}

void tblTourAction::draw() {
    if (text_.empty()) return;
    const int n = static_cast<int>(text_.size());
    setPosition(230 + std::max(0, (18 - n) * 10), 560, kDepth);
    TextItem item;
    item.text = text_;
    item.fontName = "simsun20";
    item.colour = 0xD0C6A9;
    addText(item);
}
