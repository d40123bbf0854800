#include "windows/levels/ZorvLevelTable.h"

#include <wx/xml/xml.h>

#include "vtl/Host.h"
#include "vtl/ResourceManager.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/levels/LevelFile.h"

namespace {

// The host's boxes never block the GUI thread, and tests and headless runs
// answer them; a toolkit box would wait for a person.
void showFailBox() { showHostMessageBox(nullptr, L"Fail", L"Message", 1, -1); }

}  // namespace

ZorvLevelTable& ZorvLevelTable::instance() {
    static ZorvLevelTable table(lobbyPath());
    return table;
}

std::wstring ZorvLevelTable::lobbyPath() {
    auto* resources = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    SafePtr<vtl::ModuleResource> lobby = resources ? resources->getModuleResource("lobby", 1) : nullptr;
    return lobby ? lobby->getTextFilePath(levelFileName()) : std::wstring();
}

ZorvLevelTable::ZorvLevelTable(const std::wstring& path) {
    if (!load(path)) showFailBox();
}

ZorvLevelTable::~ZorvLevelTable() = default;

bool ZorvLevelTable::load(const std::wstring& path) {
    names_.clear();
    return forEachLevelElement(path, [this](const wxXmlNode& level) {
        add(level.GetAttribute("LevelID").ToStdWstring(), level.GetAttribute("LevelName").ToStdWstring());
    });
}

bool ZorvLevelTable::add(const std::wstring& id, const std::wstring& name) {
    names_.emplace(id, name);  // an id already there keeps its first name
    return true;
}

std::wstring ZorvLevelTable::getName(const std::wstring& id) const {
    auto it = names_.find(id);
    return it == names_.end() ? std::wstring() : it->second;
}
