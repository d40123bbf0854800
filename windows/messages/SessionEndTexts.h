#pragma once
#include <cstdint>
#include <string>

class GameClient;

// Why a session ended, and why joining a waiting list failed, in the words
// of the module's string table ("mahjong"), one table per kind of view.

// What the close messages are made from.
struct CloseFacts {
    int32_t reason = 0;
    std::wstring closeText;       // the server's; when set it is the whole message
    std::wstring gameTypeName;    // of the session's game type
    int32_t gameTypeAccount = 0;
    std::wstring sessionPart;     // " - " and the session name, when the client has a session record
    std::wstring tourName;        // of the session's tournament
    int32_t tourAccount = 0;
    int64_t sessionId = 0;
};
CloseFacts readCloseFacts(GameClient& client);

enum class CloseBox {
    None,         // nothing is shown
    Text,         // the close box with the text
    AccountMail,  // the account-mail box instead
    TourResult,   // the tournament result window instead
};
struct CloseMessage {
    CloseBox box = CloseBox::None;
    std::wstring text;
};

// The reason with which the user left and nothing is to be said.
constexpr int32_t kSilentCloseReason = 16;

CloseMessage ringPlayerCloseMessage(const CloseFacts& facts);
CloseMessage ringObserverCloseMessage(const CloseFacts& facts);
CloseMessage tourObserverCloseMessage(const CloseFacts& facts);
// No text (the string table unreachable) gives no box.
CloseMessage tourPlayerCloseMessage(const CloseFacts& facts);

// The failed join of a waiting list by the reply's result byte (0 when no
// reply came).
struct JoinFailure {
    std::wstring text;
    int captionId = 0;
};
JoinFailure joinFailureMessage(uint8_t result);
