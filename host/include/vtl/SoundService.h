#pragma once
#include <string>
#include <vector>

#include "vtl/ServiceManager.h"

class wxWindow;

namespace vtl {

// "SoundService": plays sound files on behalf of an owner window. Every
// operation names its owner, so that the host can silence a window that is
// hidden or inactive and stop what it played when it goes.
class SoundService : public Service {
public:
    // Plays the file once; false when it cannot be played.
    virtual bool play(const std::wstring& path, wxWindow* owner) = 0;
    // Plays the file over and over until stopped.
    virtual bool playLoop(const std::wstring& path, wxWindow* owner) = 0;
    virtual void stop(const std::wstring& path, wxWindow* owner) = 0;
    virtual void stopAll(wxWindow* owner) = 0;
    // The owner's background list of sounds.
    virtual void setSoundList(const std::vector<std::wstring>& paths, wxWindow* owner) = 0;
    virtual void onOwnerActivated(wxWindow* owner) = 0;
    virtual void onOwnerDeactivated(wxWindow* owner) = 0;
    virtual bool isDeviceReady() = 0;
};

}  // namespace vtl
