#pragma once

class ChatAction;
class GameClient;

namespace vtl {
class IFlashContainer;
}

// The table window as the game side reaches it: through the pointer that the
// table stores in its view when it is initialised.
class ITableWindow {
public:
    virtual ~ITableWindow() = default;
    // Marks the table dirty and asks for a new frame soon.
    virtual void invalidate() = 0;
    // A chat bubble for the line (only while the movies run).
    virtual void showChat(const ChatAction& action, GameClient* client) = 0;
    // The two movie layers; null when the movies are off.
    virtual vtl::IFlashContainer* getBackgroundMovie() = 0;
    virtual vtl::IFlashContainer* getForegroundMovie() = 0;
};
