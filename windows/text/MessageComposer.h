#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "session/tournament/TourInfoListAction.h"

class ChatAction;
class GameClient;
class GameClientView;
class SessionInfo;
class SyncAction;
class SystemMessageAction;
class TourAction;
class TournamentStatus;

namespace vtl {
class IFlashContainer;
}

// The lines of a game for the user (chat, synchronisation notes, lobby
// messages, time-out notes, tournament notices), each composed from texts of
// the module's string table and sent as one "showMessage" (kind, mark, head,
// body) to the rank-info movie's container. Every function does nothing
// without a container (or without what its line needs).

// Kinds of line.
constexpr const wchar_t* kChatLine = L"1";
constexpr const wchar_t* kSystemLine = L"2";
constexpr const wchar_t* kTournamentLine = L"4";

void composeChatMessage(ChatAction* action, GameClient* client, vtl::IFlashContainer* container);
void composeSyncMessage(SyncAction* action, GameClient* client, vtl::IFlashContainer* container);
void composeSystemMessage(SystemMessageAction* action, GameClient* client,
                          vtl::IFlashContainer* container);
// A system line of the two texts; the client is not used.
void showTwoTextMessage(const std::wstring& head, const std::wstring& body, GameClient* client,
                        vtl::IFlashContainer* container);
void composeTournamentMessage(GameClient* client, TourAction* notice, TournamentStatus* status,
                              SessionInfo* session, vtl::IFlashContainer* container);

// The "infos" document of rebuy ("fuhuo") and add-on ("jiama") entries for
// the title movie; names are escaped.
std::wstring infosXml(const std::vector<TourInfoListAction::EntryA>& entries);
// Hands the document of the action's first list to the view's title panel,
// when the view and its title panel exist.
void buildInfosXml(TourInfoListAction* action, GameClient* client, GameClientView* view);

// "[" + the local time ("%X") + "] " when the host has its network
// information, else empty.
std::wstring timeStamp(int64_t secondsSinceEpoch);
