/*
 * Builds the lines of text a player sees during a game, and the XML list for the title movie. Each
 * compose function checks what it needs, makes a head (a table text plus a time stamp) and a body,
 * and ends in the shared showMessage helper, which makes the container call. Tournament notices
 * take one more step: noticeBody picks the text and the mark by notice type, first from a table
 * and then from a switch, and an empty body drops the line. Apart from that table nothing is kept
 * between calls.
 */
#include "windows/text/MessageComposer.h"

#include <map>
#include <sstream>

#include <wx/datetime.h>

#include "model/ChatAction.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "model/SystemMessageAction.h"
#include "model/TourAction.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/SyncAction.h"
#include "session/tournament/TournamentRecords.h"
#include "vtl/NetInfo.h"
#include "vtl/Text.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/view/GameClientView.h"
#include "windows/view/TourNoticeTexts.h"
#include "windows/view/ViewLinks.h"

namespace {

std::wstring T(int id) { return loadString("mahjong", id); }

// A new stream takes the global C++ locale, so any grouping of digits follows that locale.
std::wstring decimal(int64_t value) {
    std::wostringstream text;
    text << value;
    return text.str();
}

void showMessage(vtl::IFlashContainer* container, const wchar_t* kind, const wchar_t* mark,
                 const std::wstring& head, const std::wstring& body) {
    // showTwoTextMessage relies on this check, as it makes none of its own.
    if (!container) return;
    FlashCall call;
    call.name = L"showMessage";
    call.arguments = {kind, mark, head, body};
    container->CallFunction(&call);
}

std::wstring formatStamp(int64_t secondsSinceEpoch) {
    const wxDateTime time(static_cast<time_t>(secondsSinceEpoch));
    return L"[" + time.Format(L"%X").ToStdWstring() + L"] ";
}

// The lines of the game carry the network service's time, not the machine's.
std::wstring stampNow() {
    vtl::NetInfo* net = hostNetInfo();
    return net ? formatStamp(net->getCurrentTime()) : std::wstring();
}

// The sync body's text id by the result and the sync type.
int syncBodyId(int32_t result, int32_t type) {
    // Each result group owns four consecutive ids: 152 to 155 for zero, 156 to 159 for negative,
    // 160 to 163 for positive. Types 0 to 2 pick the first three and any other type the fourth, so
    // result -1 with type 7 gives 156 + 3 = 159.
    const int base = result == 0 ? 152 : result < 0 ? 156 : 160;
    return base + (type >= 0 && type <= 2 ? type : 3);
}

// A string table id with the mark that showMessage sends beside the text.
struct NoticeText {
    int id;
    const wchar_t* mark;
};

// Notices whose body is one fixed text.
const std::map<int32_t, NoticeText>& fixedNotices() {
    // Built on the first call and shared afterwards. A type listed here never reaches the switch
    // in noticeBody, so a type that needs values filled in must stay out of this table.
    static const std::map<int32_t, NoticeText> notices = {
        {1, {190, L"0"}},  {2, {191, L"1"}},  {4, {195, L"1"}},   {5, {196, L"1"}},
        {10, {197, L"1"}}, {11, {198, L"1"}}, {15, {199, L"0"}},  {16, {200, L"0"}},
        {20, {201, L"0"}}, {21, {202, L"1"}}, {30, {203, L"0"}},  {31, {204, L"0"}},
        {40, {205, L"0"}}, {41, {206, L"1"}}, {50, {207, L"0"}},  {51, {208, L"1"}},
        {100, {209, L"0"}},
    };
    return notices;
}

// A seat without a player gives an empty name.
std::wstring playerName(const SessionInfo& session, int seat) {
    PlayerInfoPtr player = session.getPlayer(seat);
    return player ? player->Name : std::wstring();
}

// Type 308: who went broke, and to whom when the winner is known. Names are
// one entry each, and a name's own "%1" is no placeholder.
std::wstring brokePlayersText(GameClient* client) {
    GameOverRecord* record = client ? client->getGameOverRecord().get() : nullptr;
    SessionInfo* session = record ? record->sessionInfo.get() : nullptr;
    if (!session) return std::wstring();
    std::vector<std::wstring> names;
    for (uint8_t seat : record->getBrokePlayers()) names.push_back(playerName(*session, seat));
    // Without a player at HUPosition the text is 215 instead of 214, and "%2" is filled with
    // nothing.
    PlayerInfoPtr winner = session->getPlayer(record->HUPosition);
    return fillPlaceholders(winner ? T(214) : T(215), {{L"%1", vtl::joinEntries(names, L",")},
                                                       {L"%2", winner ? vtl::oneEntry(winner->Name) : L""}});
}

// The body of a notice and its mark; an empty body means no line.
std::wstring noticeBody(GameClient* client, const TourAction& notice, TournamentStatus* status,
                        SessionInfo* session, const wchar_t*& mark) {
    const int32_t type = notice.getType();
    auto fixed = fixedNotices().find(type);
    if (fixed != fixedNotices().end()) {
        mark = fixed->second.mark;
        return T(fixed->second.id);
    }
    mark = L"0";
    switch (type) {
    case 3:
        mark = L"1";
        // No status gives 194; with a status, finish code 1 gives 192 and every other code 193.
        return T(!status ? 194 : status->finishCode == 1 ? 192 : 193);
    case 304: {
        if (!session) return std::wstring();
        GameModel* model = client ? client->getGameModel().get() : nullptr;
        // Two replacements in a row are enough here: the first inserts only a formatted number,
        // which cannot bring in a "%2" for the second to hit.
        const std::wstring text = vtl::replaceSubString(T(210), L"%1", decimal(session->Base));
        return vtl::replaceSubString(text, L"%2", decimal(model ? model->getRoundAmount() : 0));
    }
    case 305:
        return session ? vtl::replaceSubString(T(211), L"%1", decimal(session->Ante)) : std::wstring();
    case 306: {
        if (!session) return std::wstring();
        const std::wstring text = vtl::replaceSubString(T(212), L"%1", decimal(session->Base));
        return vtl::replaceSubString(text, L"%2", decimal(session->Ante));
    }
    case 308:
        mark = L"1";
        return brokePlayersText(client);
    // An unknown type gives an empty body, so composeTournamentMessage sends no line for it.
    default: return std::wstring();
    }
}

}  // namespace

std::wstring timeStamp(int64_t secondsSinceEpoch) {
    // The network information only decides whether there is a stamp; the time printed is the one
    // passed in.
    return hostNetInfo() ? formatStamp(secondsSinceEpoch) : std::wstring();
}

void composeChatMessage(ChatAction* action, GameClient* client, vtl::IFlashContainer* container) {
    if (!action || !container) return;
    // Without a client, or when it knows no player at the origin, the head falls back to text 170
    // and gets no colon.
    PlayerInfoPtr player = client ? client->getPlayerInfo(action->getOrigin()) : PlayerInfoPtr();
    // The line is one line: the name and the text from outside stay on it,
    // and the name's own "%2" is no placeholder.
    std::wstring head = player ? fillPlaceholders(T(171), {{L"%1", vtl::oneEntry(player->Name)},
                                                           {L"%2", getSeatText(action->getOrigin())}})
                               : T(170);
    // The stamp goes in before the colon, so a player's line reads name text, time, colon,
    // message.
    head += stampNow();
    if (player) head += L": ";
    std::wstring body = vtl::oneEntry(action->getText());
    if (action->getFlag()) body += T(173);
    showMessage(container, kChatLine, L"0", head, body);
}

void composeSyncMessage(SyncAction* action, GameClient*, vtl::IFlashContainer* container) {
    if (!action || !container) return;
    const std::wstring head = T(action->rejoin ? 150 : 151) + stampNow();
    std::wstring body = T(syncBodyId(action->flag, action->synctype));
    // The flag is the sync result: zero or below closes the line with an exclamation mark, above
    // zero with dots. Only from 2 up is the number itself added through text 164, so flag 3 with
    // type 2 gives text 162, then 164 with "3", then the dots.
    if (action->flag <= 0) {
        body += L"!";
    } else {
        if (action->flag > 1) body += vtl::replaceSubString(T(164), L"%1", decimal(action->flag));
        body += L"...";
    }
    showMessage(container, kSystemLine, L"0", head, body);
}

void composeSystemMessage(SystemMessageAction* action, GameClient*,
                          vtl::IFlashContainer* container) {
    vtl::SystemMessageModel* message = action ? action->getModel() : nullptr;
    if (!message || !container) return;
    // The message keeps its time in minutes. Widening before the multiplication keeps the product
    // in 64 bits: 40000000 minutes are 2400000000 seconds, more than a signed 32-bit number holds.
    // The stamp shows the message's own time, not the current one.
    const std::wstring head = T(170) + timeStamp(int64_t(message->getAlterTime()) * 60);
    showMessage(container, kSystemLine, L"0", head, vtl::oneEntry(message->getContent()));
}

void showTwoTextMessage(const std::wstring& head, const std::wstring& body, GameClient*,
                        vtl::IFlashContainer* container) {
    // Both texts go out exactly as given, with no stamp added and no oneEntry applied, so the
    // caller prepares them.
    showMessage(container, kSystemLine, L"0", head, body);
}

void composeTournamentMessage(GameClient* client, TourAction* notice, TournamentStatus* status,
                              SessionInfo* session, vtl::IFlashContainer* container) {
    if (!container || !notice) return;
    const wchar_t* mark = L"0";
    // The mark is passed by reference, and noticeBody may change it along with choosing the text.
    const std::wstring body = noticeBody(client, *notice, status, session, mark);
    if (body.empty()) return;
    showMessage(container, kTournamentLine, mark, T(213) + stampNow(), body);
}

// An empty list still gives a complete document, "<infos></infos>".
std::wstring infosXml(const std::vector<TourInfoListAction::EntryA>& entries) {
    std::wstring xml = L"<infos>";
    for (const auto& entry : entries) {
        // A first amount of zero makes the entry "fuhuo", any other value "jiama".
        xml += entry.amounts[0] == 0 ? L"<fuhuo" : L"<jiama";
        // Escaping comes last, so that it covers the text exactly as it enters the attribute.
        xml += L" name=\"" + vtl::xmlEscape(vtl::oneEntry(entry.text)) + L"\"";
        // The value is written as a signed 16-bit number, so 65535 appears as -1.
        xml += L" units=\"" + decimal(static_cast<int16_t>(entry.value)) + L"\"/>";
    }
    return xml + L"</infos>";
}

void buildInfosXml(TourInfoListAction* action, GameClient*, GameClientView* view) {
    if (!action || !view || !view->getTitlePanel()) return;
    view->getTitlePanel()->addInfo(infosXml(action->listA));
}
