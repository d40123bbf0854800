#pragma once
// Host object 0x1949: the resource folders of the modules and their string
// tables. "mahjong" is the --resources folder; "lobby" its sub-folder
// "lobby" when there is one.
//
// String table: the file "strings.txt" of a folder, UTF-8, one text a line:
//   <id><TAB><text>
// with the escapes \n, \t and \\ in the text; blank lines and lines that begin
// with '#' are skipped.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vtl/ResourceManager.h"

namespace devhost {

using StringTable = std::map<int32_t, std::wstring>;

// Reads a string table; malformed lines are left out and told in `errors`
// as "file:line: reason". A repeated id keeps its first text.
StringTable parseStringTable(const std::string& text, const std::string& file,
                             std::vector<std::string>& errors);

class FolderResource : public vtl::ModuleResource {
public:
    // Reads DIR/strings.txt when there is one (its problems are logged).
    explicit FolderResource(std::string dir);
    std::wstring getFilePath(const std::wstring& name) override;
    std::string getFilePathA(const std::string& name) override;
    std::wstring getTextFilePath(const std::wstring& name) override { return getFilePath(name); }
    std::wstring getText(int32_t id) override;

private:
    std::string dir_;
    StringTable strings_;
};

class HostResourceManager : public vtl::ResourceManager {
public:
    explicit HostResourceManager(const std::string& mahjongDir);
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int flag) override;

private:
    SafePtr<vtl::ModuleResource> mahjong_;
    SafePtr<vtl::ModuleResource> lobby_;  // null without a lobby folder
};

}  // namespace devhost
