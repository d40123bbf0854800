#include "dialogs/result/fan/FanNameTable.h"

#include <cwchar>

#include <wx/xml/xml.h>

#include "model/FanNames.h"
#include "model/PrePostRun.h"
#include "session/core/ModuleText.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"
#include "vtl/XmlFile.h"

namespace {

// A root of FAN elements: anything nested further, or a file of a size no
// table of 81 names comes near, is refused unread.
constexpr size_t kMaxDepth = 8;
constexpr size_t kMaxBytes = 1 << 20;

// The id as a decimal strtol reads it (blanks and a sign accepted, stops at
// the first non-digit, 0 without digits), low 16 bits kept.
uint16_t parseFanId(const std::wstring& text) {
    return static_cast<uint16_t>(std::wcstol(text.c_str(), nullptr, 10));
}

std::wstring lookupFanName(uint16_t fanId) { return FanNameTable::instance().getName(fanId); }

bool registerLookup() {
    setFanNameLookup(&lookupFanName);
    return true;
}

bool unregisterLookup() {
    setFanNameLookup(nullptr);
    return true;
}

// The game model asks the table for names from load time on.
const PrePostRun g_fanNameRegistration(&registerLookup, &unregisterLookup);

}  // namespace

FanNameTable& FanNameTable::instance() {
    static FanNameTable table(resourcePath());
    return table;
}

FanNameTable::FanNameTable(const std::wstring& path) { load(path); }

FanNameTable::~FanNameTable() = default;

std::wstring FanNameTable::resourcePath() {
    SafePtr<vtl::ModuleResource> module = mahjongResources();
    return module ? module->getTextFilePath(L"faninfo.xml") : std::wstring();
}

bool FanNameTable::load(const std::wstring& path) {
    entries_.clear();
    if (path.empty()) {
        VTL_LOG(vtl::kLogError) << "Cannot find the faninfo file of mahjong!";
        return false;
    }
    wxXmlDocument document;
    if (!vtl::loadXmlFile(path, kMaxDepth, kMaxBytes, document)) return false;
    const wxXmlNode* root = document.GetRoot();
    if (root->GetName() != "FanName") {
        VTL_LOG(vtl::kLogError) << "The faninfo file of mahjong has no FanName root: "
                                << vtl::escapeForLog(vtl::bytePath(path));
        return false;
    }
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE) continue;
        wxString value;
        child->GetAttribute("ID", &value);
        const uint16_t fanId = parseFanId(value.ToStdWstring());
        // Without a "Name" the entry is named by its ID text.
        child->GetAttribute("Name", &value);
        entries_.emplace_back(fanId, value.ToStdWstring());
    }
    return true;
}

std::wstring FanNameTable::getName(uint16_t fanId) const {
    for (const auto& entry : entries_)
        if (entry.first == fanId) return entry.second;
    return std::wstring();
}
