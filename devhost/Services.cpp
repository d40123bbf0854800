/*
 * Gives the module its services by name and turns each sound request into a line of text. The
 * sound calls all pass through record(), which adds the owner's number, stores the line and
 * reports it, so calls() and the report agree in wording and order.
 */
#include "Services.h"

#include "vtl/Text.h"

namespace devhost {

namespace {
// The file a sound would be played from, as the file system names it.
std::string quoted(const std::wstring& path) { return "\"" + vtl::bytePath(path) + "\""; }
}  // namespace

SafePtr<vtl::Message> HostMessageService::createMessage(int16_t type) {
    return SafePtr<vtl::Message>(new vtl::Message(type));
}

std::string RecordingSoundService::ownerName(const wxWindow* owner) {
    if (!owner) return "no window";
    // The number is worked out before the insertion: with two owners known, a third gets 2 + 1 =
    // 3. For an owner already in the map emplace() changes nothing and gives back its first
    // number.
    const auto known = owners_.emplace(owner, static_cast<int>(owners_.size()) + 1);
    return "window " + std::to_string(known.first->second);
}

void RecordingSoundService::record(const std::string& what, wxWindow* owner) {
    const std::string call = what + " (" + ownerName(owner) + ")";
    calls_.push_back(call);
    reporter_.line("sound " + call);
}

bool RecordingSoundService::play(const std::wstring& path, wxWindow* owner) {
    record("play " + quoted(path), owner);
    // Success is returned though nothing sounds, so the caller carries on as if it played.
    return true;
}

bool RecordingSoundService::playLoop(const std::wstring& path, wxWindow* owner) {
    record("loop " + quoted(path), owner);
    return true;
}

void RecordingSoundService::stop(const std::wstring& path, wxWindow* owner) {
    record("stop " + quoted(path), owner);
}

void RecordingSoundService::stopAll(wxWindow* owner) { record("stop all", owner); }

void RecordingSoundService::setSoundList(const std::vector<std::wstring>& paths,
                                         wxWindow* owner) {
    std::string list;
    for (const auto& p : paths) list += (list.empty() ? "" : ", ") + quoted(p);
    record("list [" + list + "]", owner);
}

void RecordingSoundService::onOwnerActivated(wxWindow* owner) { record("owner activated", owner); }

void RecordingSoundService::onOwnerDeactivated(wxWindow* owner) {
    record("owner deactivated", owner);
}

// Names must match exactly; any other gives null. The second argument has no influence.
vtl::Service* HostServiceManager::getService(const std::string& name, int) {
    if (name == "MessageService") return &messages_;
    if (name == "FileService") return &files_;
    if (name == "SoundService") return &sound_;
    return nullptr;
}

}  // namespace devhost
