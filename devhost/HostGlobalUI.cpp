/*
 * Answers the module's requests for message boxes, pages and pictures, with real dialogs only when
 * the run has windows. A box lives in boxes_ under its id from showMessageBox() until answer()
 * removes it and calls the module back. Button, close, time-out and scripted answer all take the
 * same way there, through the event loop. Scripted answers wait in a queue, and each new box takes
 * the next one.
 */
#include "HostGlobalUI.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "NamedControls.h"
#include "vtl/Clock.h"
#include "vtl/ImageFile.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/Timer.h"

namespace devhost {

// What an open box needs until it is answered. The dialog is a weak reference: null in a headless
// run, and null again once the toolkit has destroyed the window, for instance along with its
// parent.
struct HostGlobalUI::Box {
    SafePtr<vtl::MessageBoxCallback> callback;
    vtl::Timer timeout;
    wxWeakRef<wxDialog> dialog;
};

namespace {

// The box as a user sees it: the text, one or two buttons.
wxDialog* makeDialog(wxWindow* parent, const std::wstring& text, const std::wstring& caption,
                     int buttons) {
    auto* dialog = new wxDialog(parent, wxID_ANY, wxString(caption), wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(dialog, wxID_ANY, wxString(text)), 1, wxALL | wxEXPAND, 12);
    // Only the value 3 gives OK and Cancel; any other gives OK alone.
    column->Add(dialog->CreateButtonSizer(buttons == 3 ? (wxOK | wxCANCEL) : wxOK), 0,
                wxALL | wxALIGN_CENTER_HORIZONTAL, 8);
    dialog->SetSizerAndFit(column);
    return dialog;
}

}  // namespace

HostGlobalUI::HostGlobalUI(const Config& config, const Reporter& reporter,
                           vtl::ResourceManager& resources, bool windows)
    : config_(config), reporter_(reporter), resources_(resources), windows_(windows) {}

HostGlobalUI::~HostGlobalUI() { dropOpenBoxes(); }

void HostGlobalUI::dropOpenBoxes() {
    // Taken out first: a dialog's destruction may come back here.
    std::map<int, std::unique_ptr<Box>> open;
    open.swap(boxes_);
    for (auto& entry : open) {
        // Stopped first, so that no time-out asks for an answer to a box being dropped. The
        // callback is not called for such a box.
        entry.second->timeout.stop();
        if (entry.second->dialog) entry.second->dialog->Destroy();
        VTL_LOG(vtl::kLogInfo) << "Message box " << entry.first << " closed unanswered: its module is going";
    }
}

void HostGlobalUI::showMessageBox(wxWindow* parent, const std::wstring& text,
                                  const std::wstring& caption, int buttons, int seconds, bool,
                                  vtl::MessageBoxCallback* callback) {
    const int id = nextId_++;
    // The parent tells where the box stands: over which window, or over none.
    reporter_.line("message box " + std::to_string(id) + " \"" + vtl::toAnsi(caption) + "\": \"" +
                   vtl::toAnsi(text) + "\" (" + (buttons == 3 ? "2 buttons" : "1 button") +
                   (seconds >= 0 ? ", closes after " + std::to_string(seconds) + " s" : "") + ") " +
                   (parent ? "parent " + describeControl(parent) : std::string("no parent")));
    auto box = std::make_unique<Box>();
    box->callback = callback;
    // Expires with this object, so an answer still queued then does nothing instead of using a
    // dead pointer.
    std::weak_ptr<int> alive = alive_;
    auto answerLater = [this, alive, id](int value) {
        // From the loop: the box (and its timer) may go only after the
        // handler that answers has returned.
        vtl::postToLoop([this, alive, id, value] {
            if (!alive.expired()) answer(id, value);
        });
    };
    // A negative time means no time-out; 0 still starts the timer.
    if (seconds >= 0) {
        box->timeout.setHandler([answerLater](vtl::Timer&) { answerLater(0); });
        box->timeout.start(seconds * 1000, true);
    }
    if (windows_) {
        wxDialog* dialog = makeDialog(parent, text, caption, buttons);
        dialog->Bind(wxEVT_BUTTON, [answerLater](wxCommandEvent& e) {
            // OK answers 1 and any other button 2; 0 is kept for a box closed, timed out or
            // destroyed.
            answerLater(e.GetId() == wxID_OK ? 1 : 2);
        });
        // The event is not skipped, so the toolkit's own closing does not run and the dialog stays
        // until answer() destroys it.
        dialog->Bind(wxEVT_CLOSE_WINDOW, [answerLater](wxCloseEvent&) { answerLater(0); });
        dialog->Bind(wxEVT_DESTROY, [answerLater](wxWindowDestroyEvent& e) {
            e.Skip();
            answerLater(0);  // gone with its parent
        });
        box->dialog = dialog;
        dialog->Show();
    }
    // Stored before any answer can arrive, since answers are posted to the loop and look the box
    // up by id.
    boxes_[id] = std::move(box);
    if (answers_.empty()) return;
    // A copy, because pop_front() destroys the entry. Leaving a box to its time-out uses up an
    // entry as well.
    const Answer given = answers_.front();
    answers_.pop_front();
    if (given.value == kLeaveToTimeout) {
        reporter_.line("message box " + std::to_string(id) + " left to its time-out (" +
                       given.origin + ")" + (seconds >= 0 ? "" : ": it has none"));
        return;
    }
    reporter_.line("message box " + std::to_string(id) + " to be answered " +
                   std::to_string(given.value) + " (" + given.origin + ")");
    answerLater(given.value);
}

void HostGlobalUI::answerNextBox(int answer, const std::string& origin) {
    answers_.push_back({answer, origin});
}

// The origins of the scripted answers that no box has taken, in the order they were given.
std::vector<std::string> HostGlobalUI::unusedAnswers() const {
    std::vector<std::string> origins;
    for (const auto& a : answers_) origins.push_back(a.origin);
    return origins;
}

// The first answer for an id wins. The box leaves the map before its dialog is destroyed, so the
// answer 0 which that destruction queues finds nothing and is ignored.
void HostGlobalUI::answer(int id, int answer) {
    auto it = boxes_.find(id);
    if (it == boxes_.end()) return;
    std::unique_ptr<Box> box = std::move(it->second);
    boxes_.erase(it);
    box->timeout.stop();
    if (box->dialog) box->dialog->Destroy();
    reporter_.line("message box " + std::to_string(id) + " answered " + std::to_string(answer));
    // Comes last, because the callback may open another box; this one is held locally and lasts
    // until the return.
    if (box->callback) box->callback->onResult(answer);
}

// The page is recorded even when it has no address.
void HostGlobalUI::openPage(const std::wstring& key) {
    pages_.push_back(key);
    std::wstring url;
    getUrl(url, key);
    reporter_.line("page \"" + vtl::toAnsi(key) + "\"" +
                   (url.empty() ? std::string(" (no address)") : " at " + vtl::toAnsi(url)));
}

// The key "Rules" is looked up as "Url.Rules". A missing or empty value clears `url` and gives
// false.
bool HostGlobalUI::getUrl(std::wstring& url, const std::wstring& key) {
    const std::string name = "Url." + vtl::toAnsi(key);
    url = config_.has(name) ? vtl::toUnicode(config_.getString(name)) : std::wstring();
    return !url.empty();
}

// Returns a bitmap that bitmaps_ owns, so the caller must not delete it. Each picture is loaded
// once under a key such as "mahjong/tile.png"; a failed load is not remembered and is tried again
// at the next call. Headless runs get null.
wxBitmap* HostGlobalUI::loadBitmap(const std::string& file, const std::string& module, int) {
    if (!windows_) return nullptr;
    const std::string key = module + "/" + file;
    auto known = bitmaps_.find(key);
    if (known != bitmaps_.end()) return known->second.get();
    SafePtr<vtl::ModuleResource> folder = resources_.getModuleResource(module, 1);
    const std::string path = folder ? folder->getFilePathA(file) : std::string();
    wxImage image;
    if (path.empty() || !vtl::loadImageFile(path, image)) return nullptr;
    auto bitmap = std::make_unique<wxBitmap>(image);
    wxBitmap* result = bitmap.get();
    bitmaps_[key] = std::move(bitmap);
    return result;
}

}  // namespace devhost
