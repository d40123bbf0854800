/*
 * Parses string tables and answers lookups of files and texts in resource folders. The manager
 * builds one folder object for the given directory and a second for its "lobby" sub-folder if that
 * exists, then picks between them by module name. Each folder object reads its strings.txt once,
 * on construction, so later edits to that file go unseen, while file lookups ask the disk at every
 * call. A miss comes back as an empty string or a null pointer, not as an error.
 */
#include "HostResources.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "vtl/Log.h"
#include "vtl/Text.h"

namespace devhost {

namespace {
bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The text with its escapes resolved; false for an unknown escape.
bool unescape(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps over the escape's letter as well. A lone backslash at the end of the text yields
        // '\0', which matches no escape and so fails.
        char e = i + 1 < text.size() ? text[++i] : '\0';
        if (e == 'n') out += '\n';
        else if (e == 't') out += '\t';
        else if (e == '\\') out += '\\';
        else return false;
    }
    return true;
}
}  // namespace

StringTable parseStringTable(const std::string& text, const std::string& file,
                             std::vector<std::string>& errors) {
    StringTable table;
    std::istringstream lines(text);
    std::string raw;
    for (int line = 1; std::getline(lines, raw); ++line) {
        // getline removes only the '\n', and the file is read in binary, so a CRLF line still ends
        // in '\r' here.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (raw.empty() || raw[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            errors.push_back(file + ":" + std::to_string(line) + ": " + why);
        };
        size_t tab = raw.find('\t');
        const std::string idText = raw.substr(0, tab);
        char* end = nullptr;
        // Without a tab idText is the whole line. "12x" stops at the 'x' and is refused; a number
        // too big for long long is clamped to its limit and then fails the 32-bit range check.
        long long id = std::strtoll(idText.c_str(), &end, 10);
        if (tab == std::string::npos || idText.empty() || *end != '\0' || id < INT32_MIN ||
            id > INT32_MAX) {
            fail("<id><TAB><text> expected");
            continue;
        }
        std::string value;
        if (!unescape(raw.substr(tab + 1), value)) {
            fail("unknown escape (\\n, \\t and \\\\ are known)");
            continue;
        }
        // Compares the parsed number, not its spelling: "7" and "07" are the same id.
        if (table.count(static_cast<int32_t>(id))) {
            fail("text " + idText + " given twice; the first is kept");
            continue;
        }
        table[static_cast<int32_t>(id)] = vtl::toUnicode(value);
    }
    return table;
}

FolderResource::FolderResource(std::string dir) : dir_(std::move(dir)) {
    const std::string path = vtl::composeFullFileName(dir_, "strings.txt");
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    strings_ = parseStringTable(text.str(), path, errors);
    for (const auto& e : errors) VTL_LOG(vtl::kLogError) << "String table: " << e;
}

std::string FolderResource::getFilePathA(const std::string& name) {
    const std::string path = vtl::composeFullFileName(dir_, name);
    return isFile(path) ? path : std::string();
}

std::wstring FolderResource::getFilePath(const std::wstring& name) {
    return vtl::widePath(getFilePathA(vtl::bytePath(name)));
}

std::wstring FolderResource::getText(int32_t id) {
    auto it = strings_.find(id);
    // A missing id looks the same to the caller as an id whose text is empty.
    return it == strings_.end() ? std::wstring() : it->second;
}

HostResourceManager::HostResourceManager(const std::string& mahjongDir)
    : mahjong_(new FolderResource(mahjongDir)) {
    const std::string lobbyDir = vtl::composeFullFileName(mahjongDir, "lobby");
    if (isFolder(lobbyDir)) lobby_ = new FolderResource(lobbyDir);
}

SafePtr<vtl::ModuleResource> HostResourceManager::getModuleResource(const std::string& module,
                                                                    int) {
    if (module == "mahjong") return mahjong_;
    if (module == "lobby") return lobby_;
    return nullptr;
}

}  // namespace devhost
