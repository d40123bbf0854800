#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vtl/FlashContainer.h"

namespace vtl {

// The host's movie container on this platform, where no movie player exists.
// It loads nothing: it keeps the movie's path, records the calls made into
// it in order (the latest, within kKeptCalls and kKeptCharacters), answers
// each with an empty result, and lets a test or the development host play
// the movie's part by firing a call into the handler the module installed.
// GUI thread only.
//
// As a windowless layer the background paints a plain table on its first
// frame (and the first after its area is set) and reports that area changed;
// later frames leave the layer as it is and report nothing. The foreground
// paints nothing over what lies below it: it takes its target to hold the
// frame it composed last and copies into it only what the change set says
// changed below (everything, reported, on its first frame). As a player
// window it shows the movie's file name and its latest calls as plain text.
class FlashStandIn : public IFlashContainer {
public:
    // The plain table the background layer paints.
    static constexpr uint8_t kTableRed = 24;
    static constexpr uint8_t kTableGreen = 96;
    static constexpr uint8_t kTableBlue = 64;
    // How many of the latest calls a player window shows.
    static constexpr size_t kShownCalls = 8;
    // How many calls, and how many characters of them (names and arguments),
    // the container keeps. A movie lives as long as its table, hours for a
    // tournament, and each update of a ranking may hand it a document of
    // megabytes: the oldest calls go first, and the newest is kept whole
    // whatever its size.
    static constexpr size_t kKeptCalls = 256;
    static constexpr size_t kKeptCharacters = size_t(1) << 20;
    // What a secret argument reads as in every text form.
    static const wchar_t* const kMask;
    // The characters of an argument that its text forms show: a longer one
    // shows these and its length.
    static constexpr size_t kDescribedCharacters = 8192;

    enum Kind { kNoPlayer, kPlayerWindow, kWindowless };

    FlashStandIn();
    ~FlashStandIn() override;
    FlashStandIn(const FlashStandIn&) = delete;
    FlashStandIn& operator=(const FlashStandIn&) = delete;

    wxWindow* CreatePlayerWindow(wxWindow* parent, const PlayerRect* rect, uint32_t style,
                                 int reserved) override;
    void CreateWindowlessPlayer(wxWindow* host, const PlayerRect* area, int layer) override;
    bool ForwardWindowMessage(wxEvent& event) override;
    void SetPlayerRect(const PlayerRect* area) override;
    void LoadMovie(const std::wstring& path) override;
    void CallFunction(FlashCall* call) override;
    void DrawFrame(wxDC* target, wxDC* background, ChangeSet* changed) override;
    void SetCallHandler(void* context, FlashCallHandler handler) override;

    Kind getKind() const { return kind_; }
    // 0 background, 1 foreground; -1 unless windowless.
    int getLayer() const { return layer_; }
    const PlayerRect& getPlayerRect() const { return rect_; }
    // The player window while it exists (null otherwise).
    wxWindow* getPlayerWindow() const;
    // The style bits the player window was asked for.
    uint32_t getWindowStyle() const { return style_; }

    // The movie as given, and its file name alone (no folders, no "?ui=" part).
    const std::wstring& getMoviePath() const { return moviePath_; }
    std::wstring getMovieFile() const;

    // The latest calls made into the movie, in order, with their arguments
    // as given (only the text forms mask secrets); older ones were dropped.
    const std::vector<FlashCall>& getCalls() const { return calls_; }
    std::vector<FlashCall> getCalls(const std::wstring& name) const;
    void clearCalls();

    // Argument `index` of every call of `function` (into the movie or out of
    // it) is masked in every text form of this container.
    void setSecretArgument(const std::wstring& function, size_t index);
    bool isSecretArgument(const std::wstring& function, size_t index) const;
    // name("first", "second") on one line, secrets masked; inside each
    // argument a quote and "\" are escaped, and so are control characters
    // ("\n", "\x01") and invisible marks ("\u202E"). An argument longer
    // than kDescribedCharacters reads "its first characters" (N characters).
    std::wstring describe(const FlashCall& call) const;
    // What the player window shows, one line each: the movie's file name,
    // then the latest calls, oldest first.
    std::vector<std::wstring> getShownLines() const;

    // The movie calls out: the installed handler gets the call. False when no
    // handler is installed or the handler did not handle it.
    bool fire(const std::wstring& name, const std::vector<std::wstring>& arguments = {});
    bool hasCallHandler() const { return handler_ != nullptr; }

    // The host window's events that reached the player.
    size_t getForwardedEventCount() const { return forwardedCount_; }
    int getLastForwardedEventType() const { return lastForwardedType_; }
    // Frames drawn so far (windowless).
    int getFrameCount() const { return frames_; }

private:
    void composeOver(wxDC& target, wxDC& background, bool first, ChangeSet* changed);
    void showChange();
    // Drops the oldest calls until one of `characters` more fits the bounds
    // (or none is left).
    void dropOldestCallsFor(size_t characters);

    Kind kind_ = kNoPlayer;
    int layer_ = -1;
    PlayerRect rect_;
    uint32_t style_ = 0;
    std::wstring moviePath_;
    std::vector<FlashCall> calls_;
    size_t keptCharacters_ = 0;
    std::map<std::wstring, std::set<size_t>> secrets_;
    void* context_ = nullptr;
    FlashCallHandler handler_ = nullptr;
    size_t forwardedCount_ = 0;
    int lastForwardedType_ = 0;
    int frames_ = 0;
    class PlayerWindowRef;
    std::unique_ptr<PlayerWindowRef> window_;
};

// Every live stand-in, in the order they were made.
std::vector<FlashStandIn*> liveFlashStandIns();
// The live stand-ins whose movie file is `file` ("action.swf"), oldest first.
std::vector<FlashStandIn*> findFlashStandIns(const std::wstring& file);
// The newest live stand-in of that movie file, or null.
FlashStandIn* findFlashStandIn(const std::wstring& file);
// The container as a stand-in, or null when it is another kind.
FlashStandIn* asFlashStandIn(IFlashContainer* container);
// For callers that hold only the interface (the buy-in windows mark the
// argument that carries the user's session token): marks the argument secret
// when the container keeps text forms; no effect otherwise.
void markSecretArgument(IFlashContainer* container, const std::wstring& function, size_t index);

}  // namespace vtl
