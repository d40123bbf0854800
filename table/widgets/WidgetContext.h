#pragma once
#include <cstdint>
#include <string>

class GameClient;
class TableClientView;
class tblObject;

namespace vtl {
class IFlashContainer;
}

// What a table widget reaches through the table view that built it; each is
// null when a link of the chain is missing (no owner view, no client view,
// no table window, movies off).
TableClientView* clientViewOf(const tblObject& object);
GameClient* gameClientOf(const tblObject& object);
vtl::IFlashContainer* foregroundMovieOf(const tblObject& object);
vtl::IFlashContainer* backgroundMovieOf(const tblObject& object);

// The text by which a movie pairs a later call of an object with an earlier
// one: its address in the standard stream form.
std::wstring objectHandle(const void* object);

// The click of the table's buttons, through the view's sound context when it
// has one.
void playClickSound(const tblObject& object);

// A LobbyRequest(code, value) to the host's lobby module; nothing when the
// host has no event dispatcher.
void postLobbyRequest(int code, intptr_t value);

// The host's web address of a key; empty when it has none.
std::wstring hostUrl(const std::wstring& key);
