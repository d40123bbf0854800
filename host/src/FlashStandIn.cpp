#include "vtl/FlashStandIn.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "FlashPlayerWindow.h"
#include "vtl/ChangeCover.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace vtl {

namespace {

// GUI thread only, as every container.
std::vector<FlashStandIn*>& live() {
    static std::vector<FlashStandIn*> containers;
    return containers;
}

// Win32 style bits the callers pass for their player windows.
constexpr uint32_t kStyleVisible = 0x10000000;
constexpr uint32_t kStyleClipChildren = 0x02000000;

wxRect toWxRect(const PlayerRect& r) {
    return wxRect(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
}

std::wstring fileOf(const std::wstring& path) {
    std::wstring file = path.substr(0, path.find(L'?'));
    const size_t slash = file.find_last_of(L"/\\");
    return slash == std::wstring::npos ? file : file.substr(slash + 1);
}

// Outside text kept on one line as it reads (control characters and
// invisible marks escaped).
std::wstring oneLine(const std::wstring& text) { return toUnicode(escapeForLog(toAnsi(text))); }

// What a kept call weighs against kKeptCharacters.
size_t charactersOf(const FlashCall& call) {
    size_t characters = call.name.size();
    for (const std::wstring& argument : call.arguments) characters += argument.size();
    return characters;
}

}  // namespace

const wchar_t* const FlashStandIn::kMask = L"******";

class FlashStandIn::PlayerWindowRef {
public:
    wxWeakRef<wxWindow> window;
};

FlashStandIn::FlashStandIn() : window_(new PlayerWindowRef) { live().push_back(this); }

FlashStandIn::~FlashStandIn() {
    auto& all = live();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The player goes with its container; the window reads from it.
    if (wxWindow* window = window_->window.get()) delete window;
}

wxWindow* FlashStandIn::CreatePlayerWindow(wxWindow* parent, const PlayerRect* rect, uint32_t style,
                                           int) {
    if (wxWindow* old = window_->window.get()) delete old;
    kind_ = kPlayerWindow;
    layer_ = -1;
    style_ = style;
    if (rect) rect_ = *rect;
    if (!parent) {
        VTL_LOG(kLogError) << "A movie player window needs a parent";
        return nullptr;
    }
    long wxStyle = (style & kStyleClipChildren) ? wxCLIP_CHILDREN : 0;
    auto* window = new FlashPlayerWindow(parent, *this, toWxRect(rect_), wxStyle);
    window->Show((style & kStyleVisible) != 0);
    window_->window = window;
    return window;
}

wxWindow* FlashStandIn::getPlayerWindow() const { return window_->window.get(); }

void FlashStandIn::CreateWindowlessPlayer(wxWindow*, const PlayerRect* area, int layer) {
    kind_ = kWindowless;
    layer_ = layer;
    if (area) rect_ = *area;
    frames_ = 0;
}

bool FlashStandIn::ForwardWindowMessage(wxEvent& event) {
    ++forwardedCount_;
    lastForwardedType_ = event.GetEventType();
    return false;
}

void FlashStandIn::SetPlayerRect(const PlayerRect* area) {
    if (!area) return;
    rect_ = *area;
    if (wxWindow* window = window_->window.get()) window->SetSize(toWxRect(rect_));
    frames_ = 0;  // the new area is reported with the next frame
}

void FlashStandIn::LoadMovie(const std::wstring& path) {
    moviePath_ = path;
    VTL_LOG(kLogInfo) << "Movie loaded: " << escapeForLog(bytePath(path));
    showChange();
}

std::wstring FlashStandIn::getMovieFile() const { return fileOf(moviePath_); }

void FlashStandIn::CallFunction(FlashCall* call) {
    if (!call) return;
    call->result.clear();
    // Room first, so that a document of megabytes is never copied beside the
    // calls it pushes out.
    const size_t characters = charactersOf(*call);
    dropOldestCallsFor(characters);
    calls_.push_back(*call);
    keptCharacters_ += characters;
    VTL_LOG(kLogInfo) << "Movie " << escapeForLog(toAnsi(getMovieFile())) << " <- " << describe(*call);
    showChange();
}

std::vector<FlashCall> FlashStandIn::getCalls(const std::wstring& name) const {
    std::vector<FlashCall> found;
    for (const FlashCall& call : calls_)
        if (call.name == name) found.push_back(call);
    return found;
}

void FlashStandIn::clearCalls() {
    calls_.clear();
    keptCharacters_ = 0;
    showChange();
}

void FlashStandIn::dropOldestCallsFor(size_t characters) {
    static_assert(kKeptCalls >= kShownCalls, "the player window shows kept calls");
    size_t dropped = 0;
    while (dropped < calls_.size() &&
           (calls_.size() - dropped + 1 > kKeptCalls || keptCharacters_ + characters > kKeptCharacters)) {
        keptCharacters_ -= charactersOf(calls_[dropped]);
        ++dropped;
    }
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

void FlashStandIn::DrawFrame(wxDC* target, wxDC* background, ChangeSet* changed) {
    if (!target) return;
    const bool first = frames_ == 0;
    ++frames_;
    if (background) {
        composeOver(*target, *background, first, changed);
        return;
    }
    // The plain table does not change: the layer keeps what the first frame
    // (of this area) painted.
    if (layer_ != 0 || !first) return;
    target->SetPen(*wxTRANSPARENT_PEN);
    target->SetBrush(wxBrush(wxColour(kTableRed, kTableGreen, kTableBlue)));
    target->DrawRectangle(toWxRect(rect_));
    if (changed) changed->insert(rect_);
}

void FlashStandIn::composeOver(wxDC& target, wxDC& background, bool first, ChangeSet* changed) {
    // Nothing of this movie shows: the target gets what lies below. It holds
    // the last composed frame, so only what changed below is copied again (in
    // a few pieces that cover it); the first frame (of this area) copies it
    // all and says so.
    std::vector<PlayerRect> copied;
    if (first || !changed) {
        copied.push_back(rect_);
        if (changed) changed->insert(rect_);
    } else {
        copied = coverChanges(*changed, rect_);
    }
    for (const PlayerRect& part : copied) {
        const wxRect r = toWxRect(part);
        target.Blit(r.x, r.y, r.width, r.height, &background, r.x, r.y);
    }
}

void FlashStandIn::SetCallHandler(void* context, FlashCallHandler handler) {
    context_ = handler ? context : nullptr;
    handler_ = handler;
}

void FlashStandIn::setSecretArgument(const std::wstring& function, size_t index) {
    secrets_[function].insert(index);
    showChange();
}

bool FlashStandIn::isSecretArgument(const std::wstring& function, size_t index) const {
    auto found = secrets_.find(function);
    return found != secrets_.end() && found->second.count(index) != 0;
}

std::wstring FlashStandIn::describe(const FlashCall& call) const {
    // One line, and each argument ends where its quotes do, whatever the
    // outside text in it holds. A longer argument (a document of a whole
    // ranking) is told by its beginning and its length, so that a call's
    // line stays short whatever the movie is sent.
    std::wstring text = oneLine(call.name) + L"(";
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        if (i) text += L", ";
        const std::wstring& argument = isSecretArgument(call.name, i) ? std::wstring(kMask) : call.arguments[i];
        const bool cut = argument.size() > kDescribedCharacters;
        text += toUnicode(quoteForLog(toAnsi(cut ? argument.substr(0, kDescribedCharacters) : argument), '"'));
        if (cut) text += L" (" + std::to_wstring(argument.size()) + L" characters)";
    }
    return text + L")";
}

std::vector<std::wstring> FlashStandIn::getShownLines() const {
    std::vector<std::wstring> lines{oneLine(getMovieFile())};
    const size_t first = calls_.size() > kShownCalls ? calls_.size() - kShownCalls : 0;
    for (size_t i = first; i < calls_.size(); ++i) lines.push_back(describe(calls_[i]));
    return lines;
}

bool FlashStandIn::fire(const std::wstring& name, const std::vector<std::wstring>& arguments) {
    FlashCall call;
    call.name = name;
    call.arguments = arguments;
    VTL_LOG(kLogInfo) << "Movie " << escapeForLog(toAnsi(getMovieFile())) << " -> " << describe(call);
    if (!handler_) {
        VTL_LOG(kLogInfo) << "Warning!!!" << "No handler for the call of movie "
                          << escapeForLog(toAnsi(getMovieFile()));
        return false;
    }
    return handler_(context_, &call);
}

void FlashStandIn::showChange() {
    if (wxWindow* window = window_->window.get()) window->Refresh();
}

std::vector<FlashStandIn*> liveFlashStandIns() { return live(); }

std::vector<FlashStandIn*> findFlashStandIns(const std::wstring& file) {
    std::vector<FlashStandIn*> found;
    for (FlashStandIn* container : live())
        if (container->getMovieFile() == file) found.push_back(container);
    return found;
}

FlashStandIn* findFlashStandIn(const std::wstring& file) {
    std::vector<FlashStandIn*> found = findFlashStandIns(file);
    return found.empty() ? nullptr : found.back();
}

FlashStandIn* asFlashStandIn(IFlashContainer* container) {
    return dynamic_cast<FlashStandIn*>(container);
}

void markSecretArgument(IFlashContainer* container, const std::wstring& function, size_t index) {
    if (FlashStandIn* standIn = asFlashStandIn(container)) standIn->setSecretArgument(function, index);
}

IFlashContainer* CreateContainer() { return new FlashStandIn; }

}  // namespace vtl
