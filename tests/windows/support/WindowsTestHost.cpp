/*
 * Serves the tests' resources, bitmaps, message boxes and sounds in place of the real host.
 * ModuleFolders maps a module to a folder; FolderResource reads texts and files from it, and
 * RecordingGlobalUI loads bitmaps through the same map. WindowsHost puts its own info and service
 * managers in front of those of its base class and hands the base's back when it ends.
 */
#include "WindowsTestHost.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "vtl/Host.h"
#include "vtl/Text.h"

namespace windowstest {

std::string builtResources() { return std::string(MAHJONG_BINARY_DIR) + "/resources"; }

namespace {

class FolderResource : public vtl::ModuleResource {
public:
    explicit FolderResource(std::string dir) : dir_(std::move(dir)) { readTexts(); }

    std::wstring getFilePath(const std::wstring& name) override {
        return vtl::toUnicode(getFilePathA(vtl::toAnsi(name)));
    }
    // A missing file gives an empty path, so callers can test for it without touching the disk.
    std::string getFilePathA(const std::string& name) override {
        const std::string path = vtl::composeFullFileName(dir_, name);
        return vtl::fileExists(path) ? path : std::string();
    }
    std::wstring getTextFilePath(const std::wstring& name) override { return getFilePath(name); }
    std::wstring getText(int32_t id) override {
        auto it = texts_.find(id);
        return it == texts_.end() ? std::wstring() : it->second;
    }

private:
    void readTexts() {
        std::ifstream in(vtl::composeFullFileName(dir_, std::string("strings.txt")));
        std::string line;
        while (std::getline(in, line)) {
            const auto tab = line.find('\t');
            // Blank lines, lines starting with '#' and lines without a tab are skipped.
            if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
            // Everything after the first tab is kept, leading spaces too: "164\t try %1" stores "
            // try %1" under 164. A repeated id takes the later text.
            texts_[std::atoi(line.substr(0, tab).c_str())] =
                wxString::FromUTF8(line.substr(tab + 1)).ToStdWstring();
        }
    }

    std::string dir_;
    std::map<int32_t, std::wstring> texts_;
};

}  // namespace

ModuleFolders::ModuleFolders() { vtl::installHostObject(vtl::kResourceManager, this); }

ModuleFolders::~ModuleFolders() { vtl::installHostObject(vtl::kResourceManager, nullptr); }

std::string ModuleFolders::folder(const std::string& module) const {
    auto it = folders_.find(module);
    return it == folders_.end() ? std::string() : it->second;
}

// Each call builds a new resource that reads strings.txt again, so a folder set later applies from
// the next call on, while resources already handed out keep their old texts.
SafePtr<vtl::ModuleResource> ModuleFolders::getModuleResource(const std::string& module, int) {
    const std::string dir = folder(module);
    if (dir.empty()) return SafePtr<vtl::ModuleResource>();
    return SafePtr<vtl::ModuleResource>(new FolderResource(dir));
}

RecordingGlobalUI::~RecordingGlobalUI() = default;

void RecordingGlobalUI::showMessageBox(wxWindow* parent, const std::wstring& text,
                                       const std::wstring& caption, int buttons, int seconds,
                                       bool flag, vtl::MessageBoxCallback* callback) {
    boxes.push_back({parent, text, caption, buttons, seconds, flag, callback});
}

wxBitmap* RecordingGlobalUI::loadBitmap(const std::string& file, const std::string& module, int) {
    const std::string key = module + "/" + file;
    // Logged before the cache is asked, so repeated requests show up as well.
    bitmapsAskedFor.push_back(key);
    auto known = bitmaps_.find(key);
    // The key holds no folder, so a bitmap once loaded stays the answer even after the module's
    // folder changes. Failed loads are not stored and are tried again.
    if (known != bitmaps_.end()) return known->second.get();
    const std::string dir = folders_.folder(module);
    const std::string path = dir.empty() ? std::string() : vtl::composeFullFileName(dir, file);
    wxImage image;
    if (path.empty() || !vtl::fileExists(path) || !image.LoadFile(wxString::FromUTF8(path)))
        return nullptr;
    auto bitmap = std::make_unique<wxBitmap>(image);
    // The map owns the bitmap; the caller gets a borrowed pointer that lasts as long as this
    // object.
    wxBitmap* result = bitmap.get();
    bitmaps_[key] = std::move(bitmap);
    return result;
}

bool RecordingSoundService::play(const std::wstring& path, wxWindow* owner) {
    calls.push_back({"play " + vtl::toAnsi(path), owner});
    return true;
}

bool RecordingSoundService::playLoop(const std::wstring& path, wxWindow* owner) {
    calls.push_back({"loop " + vtl::toAnsi(path), owner});
    return true;
}

void RecordingSoundService::stop(const std::wstring& path, wxWindow* owner) {
    calls.push_back({"stop " + vtl::toAnsi(path), owner});
}

WindowsHost::WindowsHost() {
    vtl::installHostObject(vtl::kInfoManager, &infos_);
    vtl::installHostObject(vtl::kServiceManager, &services_);
}

// The base's managers go back in before infos_ and services_ are destroyed, so the host does not
// point at dead members.
WindowsHost::~WindowsHost() {
    vtl::installHostObject(vtl::kServiceManager, &services);
    vtl::installHostObject(vtl::kInfoManager, &infos);
}

}  // namespace windowstest
