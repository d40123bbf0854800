#include "windows/levels/LevelTable.h"

#include <sstream>

#include <wx/xml/xml.h>

#include "model/PrePostRun.h"
#include "session/core/ModuleText.h"
#include "table/LevelNames.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"
#include "windows/levels/LevelFile.h"

namespace {

// A decimal number as a text stream reads it: leading blanks skipped, up to
// the first character that is not part of it. A failed read (no digits, out
// of range) leaves id as it was.
void readLevelId(const wxString& text, int& id) {
    std::istringstream in(vtl::toAnsi(text.ToStdWstring()));
    int value = 0;
    if (in >> value) id = value;
}

std::wstring lookupLevelName(int level) { return LevelTable::instance().getLevelName(level); }

bool loadAtModuleLoad() {
    LevelTable::instance().load();
    setLevelNameLookup(&lookupLevelName);
    return true;
}

bool forgetAtUnload() {
    setLevelNameLookup(nullptr);
    return true;
}

const PrePostRun g_levelTableAtLoad(&loadAtModuleLoad, &forgetAtUnload);

}  // namespace

LevelTable& LevelTable::instance() {
    static LevelTable table;
    return table;
}

void LevelTable::load() {
    SafePtr<vtl::ModuleResource> module = requireMahjongResource();
    if (!module) return;
    const std::string path = module->getFilePathA(vtl::bytePath(levelFileName()));
    if (path.empty()) return;
    loadFile(vtl::widePath(path));
}

bool LevelTable::loadFile(const std::wstring& path) {
    return forEachLevelElement(path, [this](const wxXmlNode& level) {
        int id = -1;
        std::wstring name;
        // A repeated attribute overwrites the earlier value.
        for (const wxXmlAttribute* a = level.GetAttributes(); a; a = a->GetNext()) {
            if (a->GetName() == "LevelID")
                readLevelId(a->GetValue(), id);
            else if (a->GetName() == "LevelName")
                name = a->GetValue().ToStdWstring();
        }
        if (id != -1 && !name.empty()) names_[id] = name;
    });
}

std::wstring LevelTable::getLevelName(int id) const {
    auto it = names_.find(id);
    return it == names_.end() ? std::wstring() : it->second;
}
