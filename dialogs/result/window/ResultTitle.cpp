/*
 * Builds the result window's title from session fields and string table texts, falling back to the
 * closing text alone when the record or its session is null.
 */
#include "dialogs/result/window/ResultTitle.h"

#include "model/GameOverRecord.h"
#include "vtl/Text.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kBetweenSeats = 629;
constexpr int kBeforeGame = 630;
constexpr int kTitleEnd = 631;

}  // namespace

std::wstring resultWindowTitle(const GameOverRecord* record) {
    const std::wstring end = loadString("mahjong", kTitleEnd);
    const SessionInfo* session = record ? record->sessionInfo.get() : nullptr;
    if (!session) return end;
    // The low four bits hold two seats: round 6 gives seat 1, then seat 2.
    const uint8_t round = session->RoundNo;
    return vtl::oneEntry(session->sessionText) + L"  " + getSeatText((round >> 2) & 3) +
           loadString("mahjong", kBetweenSeats) + getSeatText(round & 3) +
           loadString("mahjong", kBeforeGame) + std::to_wstring(session->GameID) + L")" + end;
}
