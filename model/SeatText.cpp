/*
 * Builds the log text of one seat from the parts that exist. seatHandsText gives a single line
 * when both player and hand are absent, and otherwise fills in a placeholder for the one that is
 * missing. seatStatusText needs a status and leaves out an absent hand.
 */
#include "model/SeatText.h"

#include "model/Hand.h"
#include "model/PlayerStatus.h"
#include "model/SessionInfo.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

std::string seatHandsText(int seat, const PlayerInfo* player, const std::string& chips,
                          const Hand* hand) {
    const std::string head = "Player[" + std::to_string(seat) + "]=";
    if (!player && !hand) return head + "NULL\n";
    std::string text = head + "{\n";
    // The name ends where its quote does.
    text += "\tName=" + (player ? vtl::quoteForLog(vtl::toAnsi(player->Name), '\'') : std::string("'N/A'")) + "\n";
    text += "\tChip=" + (player ? chips : std::string("N/A"));
    text += hand ? hand->toString() : std::string("Hand=N/A\n");
    return text + "}\n";
}

std::string seatStatusText(int seat, const PlayerStatus& status, const Hand* hand) {
    std::string text = "P" + std::to_string(seat) + " ---> " + status.toString() + "\n";
    if (hand) text += hand->dump();
    return text + "\n";
}
