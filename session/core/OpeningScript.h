#pragma once

class GameClient;

// A view of a game client that can play the opening script of a round (the
// graphical client view). While one plays, the user's tiles take no clicks.
class OpeningScriptView {
public:
    virtual ~OpeningScriptView() = default;
    virtual bool isOpeningScriptRunning() const = 0;
};

// Whether any view of the client plays its opening script now; false when
// the client has no such view.
bool isOpeningScriptRunning(const GameClient& client);
