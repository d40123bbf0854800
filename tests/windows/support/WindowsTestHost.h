#pragma once
// Host objects for the windows' tests: the resource folders of the modules,
// a global UI that records its boxes and loads bitmaps from those folders,
// and the session fakes for the rest.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TestFiles.h"
#include "vtl/GlobalUI.h"
#include "vtl/InfoManager.h"
#include "vtl/ResourceManager.h"
#include "vtl/ServiceManager.h"
#include "vtl/SoundService.h"

#include <wx/bitmap.h>

namespace windowstest {

// The build's resource folder: the committed files and the generated art.
std::string builtResources();

using ::TempFolder;

// Host object 0x1949 while it lives: each module's folder by name; a module
// without a folder has no resources. Texts come from the folder's
// "strings.txt" (<id><TAB><text>).
class ModuleFolders : public vtl::ResourceManager {
public:
    ModuleFolders();
    ~ModuleFolders() override;
    ModuleFolders(const ModuleFolders&) = delete;
    ModuleFolders& operator=(const ModuleFolders&) = delete;

    void setFolder(const std::string& module, const std::string& dir) { folders_[module] = dir; }
    void removeFolder(const std::string& module) { folders_.erase(module); }
    std::string folder(const std::string& module) const;

    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int flag) override;

private:
    std::map<std::string, std::string> folders_;
};

// Records every box; loads bitmaps from the module folders and keeps them,
// as the host does.
class RecordingGlobalUI : public vtl::GlobalUI {
public:
    struct Box {
        wxWindow* parent;
        std::wstring text, caption;
        int buttons, seconds;
        bool flag;
        SafePtr<vtl::MessageBoxCallback> callback;
    };
    explicit RecordingGlobalUI(ModuleFolders& folders) : folders_(folders) {}
    ~RecordingGlobalUI() override;

    void showMessageBox(wxWindow* parent, const std::wstring& text, const std::wstring& caption,
                        int buttons, int seconds, bool flag,
                        vtl::MessageBoxCallback* callback) override;
    void openPage(const std::wstring& key) override { pages.push_back(key); }
    bool getUrl(std::wstring& url, const std::wstring&) override {
        url.clear();
        return false;
    }
    wxBitmap* loadBitmap(const std::string& file, const std::string& module, int flag) override;

    std::vector<Box> boxes;
    std::vector<std::wstring> pages;
    std::vector<std::string> bitmapsAskedFor;  // "module/file"

private:
    ModuleFolders& folders_;
    std::map<std::string, std::unique_ptr<wxBitmap>> bitmaps_;
};

// Every call with its owner window, in order: "play PATH", "loop PATH",
// "stop PATH", "stopAll", "list N" (N paths), "activated", "deactivated".
class RecordingSoundService : public vtl::SoundService {
public:
    struct Call {
        std::string what;
        wxWindow* owner;
    };
    bool play(const std::wstring& path, wxWindow* owner) override;
    bool playLoop(const std::wstring& path, wxWindow* owner) override;
    void stop(const std::wstring& path, wxWindow* owner) override;
    void stopAll(wxWindow* owner) override { calls.push_back({"stopAll", owner}); }
    void setSoundList(const std::vector<std::wstring>& paths, wxWindow* owner) override {
        calls.push_back({"list " + std::to_string(paths.size()), owner});
    }
    void onOwnerActivated(wxWindow* owner) override { calls.push_back({"activated", owner}); }
    void onOwnerDeactivated(wxWindow* owner) override { calls.push_back({"deactivated", owner}); }
    bool isDeviceReady() override { return deviceReady; }

    std::vector<Call> calls;
    bool deviceReady = true;
};

// The session fakes, with the info manager's global UI replaced by the
// recording one and a recording sound service; installed while it lives.
class WindowsHost : public fakes::FakeHost {
public:
    WindowsHost();
    ~WindowsHost();

    ModuleFolders folders;
    RecordingGlobalUI ui{folders};
    RecordingSoundService sound;
    bool withSound = true;

private:
    class Services : public vtl::ServiceManager {
    public:
        Services(WindowsHost& host) : host_(host) {}
        vtl::Service* getService(const std::string& name, int flag) override {
            if (name == "SoundService") return host_.withSound ? &host_.sound : nullptr;
            return host_.services.getService(name, flag);
        }

    private:
        WindowsHost& host_;
    };
    Services services_{*this};

    class Infos : public vtl::InfoManager {
    public:
        Infos(fakes::FakeInfoManager& base, RecordingGlobalUI& ui) : base_(base), ui_(ui) {}
        vtl::Info* getInfo(const std::string& name, int flag) override {
            return name == "GlobalUI" ? &ui_ : base_.getInfo(name, flag);
        }

    private:
        fakes::FakeInfoManager& base_;
        RecordingGlobalUI& ui_;
    };
    Infos infos_{infos, ui};
};

}  // namespace windowstest
