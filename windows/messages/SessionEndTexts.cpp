/*
 * Turns the facts of an ended session into a kind of box and its wording, without showing
 * anything. readCloseFacts copies what is needed from the client; the functions for each view then
 * work on that copy and the string table alone. They ask serverDecides first and look the reason
 * up in their own rows only when it leaves the matter open. The failed waiting-list join stands
 * apart and depends on its result byte alone.
 */
#include "windows/messages/SessionEndTexts.h"

#include "session/core/GameClient.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

// Compared with an account id, while kAccountClosed is compared with a close reason; the two
// threes are not interchangeable.
constexpr int32_t kAccountMailAccount = 3;
constexpr int32_t kAccountClosed = 3;
constexpr int32_t kTournamentOver = 4;

std::wstring T(int id) { return loadString("mahjong", id); }

// " (12345)" and a line feed after the text.
std::wstring withSessionId(int id, const CloseFacts& facts) {
    return T(id) + L" (" + std::to_wstring(facts.sessionId) + L")\n";
}

// The steps every view shares: silence for reason 16, the server's text
// over every table row.
bool serverDecides(const CloseFacts& facts, CloseMessage& message) {
    // Tested before the server's text, so reason 16 stays silent even when a text came with it.
    if (facts.reason == kSilentCloseReason) {
        message = {CloseBox::None, std::wstring()};
        return true;
    }
    if (facts.closeText.empty()) return false;
    message = {CloseBox::Text, facts.closeText};
    return true;
}

CloseMessage text(std::wstring value) { return {CloseBox::Text, std::move(value)}; }

// The observers' rows differ only in their texts.
CloseMessage observerCloseMessage(const CloseFacts& facts, const std::wstring& name, int firstId) {
    CloseMessage message;
    if (serverDecides(facts, message)) return message;
    // The texts sit at fixed distances from firstId. With 50, reason 1 takes 50, reason 10 takes
    // 51, 9 takes 52, 7 takes 53, 8 takes 54 and the others 55; with 110 the run is 110 to 115.
    switch (facts.reason) {
    case 1: return text(name + facts.sessionPart + T(firstId));
    case 7: return text(withSessionId(firstId + 3, facts));
    case 8: return text(withSessionId(firstId + 4, facts));
    case 9: return text(T(firstId + 2));
    case 10: return text(T(firstId + 1));
    default: return text(T(firstId + 5));
    }
}

}  // namespace

CloseFacts readCloseFacts(GameClient& client) {
    CloseFacts facts;
    // Without a session the defaults stay: reason 0 and no server text, which every view answers
    // with its default row.
    if (vtl::ActiveSession* session = client.getSession()) {
        facts.reason = session->getCloseReason();
        facts.closeText = session->getCloseText();
        facts.sessionId = session->getSessionID();
        if (SafePtr<vtl::GameTypeRecord> gameType = session->getGameTypeRecord()) {
            facts.gameTypeName = gameType->getName();
            facts.gameTypeAccount = gameType->getAccountId();
        }
        if (SafePtr<vtl::TournamentRecord> tournament = session->getTournamentRecord()) {
            facts.tourName = tournament->getName();
            facts.tourAccount = tournament->getAccountId();
        }
    }
    if (SessionInfoPtr info = client.getSessionInfo()) facts.sessionPart = L" - " + info->sessionText;
    return facts;
}

CloseMessage ringPlayerCloseMessage(const CloseFacts& facts) {
    CloseMessage message;
    if (serverDecides(facts, message)) return message;
    const std::wstring& G = facts.gameTypeName;
    switch (facts.reason) {
    case 1:
    // With the game type "Zorv" and the session part " - T1" this is text 30, then "Zorv - T1",
    // then text 32.
    case 15: return text(T(30) + G + facts.sessionPart + T(32));
    case 2: return text(T(30) + G + T(31));
    case kAccountClosed:
        if (facts.gameTypeAccount == kAccountMailAccount) return {CloseBox::AccountMail, T(34)};
        return text(T(35));
    case 11: return text(T(37));
    case 12: return text(T(36));
    case 13: return text(T(30) + G + facts.sessionPart + T(33));
    default: return text(T(38));
    }
}

CloseMessage ringObserverCloseMessage(const CloseFacts& facts) {
    return observerCloseMessage(facts, facts.gameTypeName, 50);
}

CloseMessage tourObserverCloseMessage(const CloseFacts& facts) {
    return observerCloseMessage(facts, facts.tourName, 110);
}

CloseMessage tourPlayerCloseMessage(const CloseFacts& facts) {
    CloseMessage message;
    // Rows that break go on to the empty-text check at the end. The mail box and the result window
    // return at once; the latter carries no text and would otherwise be turned into None.
    if (!serverDecides(facts, message)) {
        const std::wstring& N = facts.tourName;
        switch (facts.reason) {
        case kAccountClosed:
            if (facts.tourAccount == kAccountMailAccount) return {CloseBox::AccountMail, T(90)};
            message = text(T(91));
            break;
        case kTournamentOver: return {CloseBox::TourResult, std::wstring()};
        case 5: message = text(N + T(95)); break;
        case 6: message = text(T(94)); break;
        case 11: message = text(T(93)); break;
        case 12: message = text(T(92)); break;
        case 13: message = text(N + T(101)); break;
        case 15: message = text(T(97) + N + T(98)); break;
        case 17: message = text(T(99)); break;
        case 18: message = text(N + T(100)); break;
        default: message = text(T(96)); break;
        }
    }
    // Reason 5 with a tournament name still gives a box when the string table is unreachable,
    // because the name alone makes the text non-empty.
    if (message.box == CloseBox::Text && message.text.empty()) message.box = CloseBox::None;
    return message;
}

JoinFailure joinFailureMessage(uint8_t result) {
    if (result == 0) return {T(10), 1};
    // Result 2 joins texts 11 and 17, result 7 texts 16 and 17; result 1 and those above 7 have no
    // text of their own and get 17 alone.
    if (result >= 2 && result <= 7) return {T(result + 9) + T(17), 2};
    return {T(17), 2};
}
