#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class wxDC;
class wxEvent;
class wxWindow;

namespace vtl {

// One call to a movie, or from a movie to the module: the function's name and
// its arguments, every value as text. Built on the stack for each call.
struct FlashCall {
    std::wstring name;
    std::vector<std::wstring> arguments;
    std::wstring result;  // never read by the module
};

// A rectangle as the player takes it: left, top, right, bottom.
struct PlayerRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const PlayerRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct PlayerRectOrder {
    bool operator()(const PlayerRect& a, const PlayerRect& b) const {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    }
};

// The rectangles a frame changed.
using ChangeSet = std::set<PlayerRect, PlayerRectOrder>;

// Called for each call from the movie; true when handled.
using FlashCallHandler = bool (*)(void* context, FlashCall* call);

// The host's movie player container. A window that shows a movie makes one,
// keeps it for its life and deletes it in its destructor. GUI thread only.
class IFlashContainer {
public:
    virtual ~IFlashContainer() = default;

    // The player as a child window of parent at the rectangle (parent client
    // coordinates) with the given window style bits.
    virtual wxWindow* CreatePlayerWindow(wxWindow* parent, const PlayerRect* rect, uint32_t style,
                                         int reserved) = 0;
    // A player without a window of its own, drawn into the host window's
    // contexts; layer 0 is the background, 1 the foreground.
    virtual void CreateWindowlessPlayer(wxWindow* host, const PlayerRect* area, int layer) = 0;
    // Every event of the host window, before the window handles it.
    virtual bool ForwardWindowMessage(wxEvent& event) = 0;
    virtual void SetPlayerRect(const PlayerRect* area) = 0;
    // A local path (or a web address) of the movie, optionally "?ui=" and a skin.
    virtual void LoadMovie(const std::wstring& path) = 0;
    // Calls the movie function named in the record with its arguments, at once.
    virtual void CallFunction(FlashCall* call) = 0;
    // Draws the current frame into target. Without a background the player
    // adds the rectangles its frame changed; with one, target first receives
    // the background and afterwards holds the whole composed picture.
    virtual void DrawFrame(wxDC* target, wxDC* background, ChangeSet* changed) = 0;
    // A null handler removes it.
    virtual void SetCallHandler(void* context, FlashCallHandler handler) = 0;
};

// A new container, owned by the caller; never null.
IFlashContainer* CreateContainer();

}  // namespace vtl
