#include "Services.h"

#include <cstdio>

#include "vtl/Text.h"

namespace devhost {

SafePtr<vtl::Message> HostMessageService::createMessage(int16_t type) {
    return SafePtr<vtl::Message>(new vtl::Message(type));
}

void RecordingSoundService::record(const std::string& what, wxWindow* owner) {
    char ownerText[32];
    std::snprintf(ownerText, sizeof ownerText, "%p", static_cast<void*>(owner));
    calls_.push_back(what);
    reporter_.line("sound " + what + " (owner " + ownerText + ")");
}

bool RecordingSoundService::play(const std::wstring& path, wxWindow* owner) {
    record("play \"" + vtl::toAnsi(path) + "\"", owner);
    return true;
}

bool RecordingSoundService::playLoop(const std::wstring& path, wxWindow* owner) {
    record("loop \"" + vtl::toAnsi(path) + "\"", owner);
    return true;
}

void RecordingSoundService::stop(const std::wstring& path, wxWindow* owner) {
    record("stop \"" + vtl::toAnsi(path) + "\"", owner);
}

void RecordingSoundService::stopAll(wxWindow* owner) { record("stop all", owner); }

void RecordingSoundService::setSoundList(const std::vector<std::wstring>& paths,
                                         wxWindow* owner) {
    std::string list;
    for (const auto& p : paths) list += (list.empty() ? "\"" : ", \"") + vtl::toAnsi(p) + "\"";
    record("list [" + list + "]", owner);
}

void RecordingSoundService::onOwnerActivated(wxWindow* owner) { record("owner activated", owner); }

void RecordingSoundService::onOwnerDeactivated(wxWindow* owner) {
    record("owner deactivated", owner);
}

vtl::Service* HostServiceManager::getService(const std::string& name, int) {
    if (name == "MessageService") return &messages_;
    if (name == "FileService") return &files_;
    if (name == "SoundService") return &sound_;
    return nullptr;
}

}  // namespace devhost
