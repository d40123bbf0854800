#pragma once
// Host object 0x401 and its services: messages, log folders, and a sound
// service that plays nothing but tells what it was asked.
#include <map>
#include <string>
#include <vector>

#include "Reporter.h"
#include "vtl/FileService.h"
#include "vtl/MessageService.h"
#include "vtl/ServiceManager.h"
#include "vtl/SoundService.h"

namespace devhost {

class HostMessageService : public vtl::MessageService {
public:
    SafePtr<vtl::Message> createMessage(int16_t type) override;
};

class HostFileService : public vtl::FileService {
public:
    HostFileService(std::string logDir, std::string gameLogDir)
        : logDir_(std::move(logDir)), gameLogDir_(std::move(gameLogDir)) {}
    std::string getLogDir() override { return logDir_; }
    std::string getGameLogDir() override { return gameLogDir_; }

private:
    std::string logDir_;
    std::string gameLogDir_;
};

// Plays nothing: every call is one readable line and one entry of calls(),
// naming the owner window by the order in which it first asked ("window 1",
// "window 2" ...; "no window" for none), so that a run reads the same each
// time.
class RecordingSoundService : public vtl::SoundService {
public:
    explicit RecordingSoundService(const Reporter& reporter) : reporter_(reporter) {}
    bool play(const std::wstring& path, wxWindow* owner) override;
    bool playLoop(const std::wstring& path, wxWindow* owner) override;
    void stop(const std::wstring& path, wxWindow* owner) override;
    void stopAll(wxWindow* owner) override;
    void setSoundList(const std::vector<std::wstring>& paths, wxWindow* owner) override;
    void onOwnerActivated(wxWindow* owner) override;
    void onOwnerDeactivated(wxWindow* owner) override;
    bool isDeviceReady() override { return true; }

    const std::vector<std::string>& calls() const { return calls_; }

private:
    void record(const std::string& what, wxWindow* owner);
    std::string ownerName(const wxWindow* owner);

    const Reporter& reporter_;
    std::vector<std::string> calls_;
    std::map<const wxWindow*, int> owners_;  // never dereferenced: a window may be going
};

class HostServiceManager : public vtl::ServiceManager {
public:
    HostServiceManager(vtl::MessageService& messages, vtl::FileService& files,
                       vtl::SoundService& sound)
        : messages_(messages), files_(files), sound_(sound) {}
    vtl::Service* getService(const std::string& name, int flag) override;

private:
    vtl::MessageService& messages_;
    vtl::FileService& files_;
    vtl::SoundService& sound_;
};

}  // namespace devhost
