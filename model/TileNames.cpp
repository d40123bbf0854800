/*
 * Translates between numeric tile codes and printed names through two hash tables that are filled
 * together once and only read afterwards. Each lookup calls initTileNames first, so one made
 * during static initialisation finds full tables as well. The copies of a tile share a short name;
 * the full name adds the copy's digit, and apart from "HIDDEN" only full names lead back to a
 * code.
 */
#include "model/TileNames.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "model/PrePostRun.h"
#include "model/Tile.h"

namespace {

// h := 31 * h + c over the name, each character as a signed 8-bit value.
struct NameHash {
    size_t operator()(const std::string& name) const {
        uint32_t h = 0;
        // Signed widening matters above 0x7F: byte 0xE9 adds -23, not 233. The sum wraps modulo
        // 2^32; "1B" gives 31 * 49 + 66 = 1585.
        for (char c : name) h = 31 * h + static_cast<uint32_t>(static_cast<int8_t>(c));
        return h;
    }
};

struct CodeHash {
    size_t operator()(int16_t code) const { return static_cast<uint16_t>(code); }
};

struct NameTables {
    NameTables() {
        shortNames.reserve(100);
        codes.reserve(100);
    }
    std::unordered_map<int16_t, std::string, CodeHash> shortNames;
    std::unordered_map<std::string, int16_t, NameHash> codes;
};

const char* const kSuitLetters[] = {"B", "T", "W"};
const char* const kHonourNames[] = {"EE", "SS", "WW", "NN", "ZZ", "FF", "BB"};
const char* const kFlowerNames[] = {"SP", "SU", "AU", "WI", "ME", "LA", "JU", "ZH"};
const char* const kInvalidName = "!INVALID!";

void enter(NameTables& t, int16_t code, const std::string& shortName, int copy) {
    t.shortNames[code] = shortName;
    t.codes[shortName + std::to_string(copy + 1)] = code;
}

// Filled once; also reached before the load-time guard of this file has run
// when another library static asks for a name first.
NameTables& tables() {
    static NameTables t;
    return t;
}

// Constant-initialised, so it is already false for callers that run before this file's dynamic
// initialisers, which do not reset it.
bool built = false;

const std::string* findShortName(int16_t code) {
    initTileNames();
    const auto& names = tables().shortNames;
    auto it = names.find(code);
    return it == names.end() ? nullptr : &it->second;
}

PrePostRun g_tileNames(initTileNames, nullptr);

}  // namespace

bool initTileNames() {
    if (built) return true;
    built = true;
    NameTables& t = tables();
    t.shortNames[kTileHidden] = "HIDDEN";
    t.codes["HIDDEN"] = kTileHidden;
    for (int16_t code = 0; code < kFirstHonourCode; ++code) {
        // Four copies per rank, nine ranks per suit: code 41 has suit 41 / 36 = 1 (T), rank 5 / 4
        // + 1 = 2 and copy 1, so its key is "2T2".
        std::string name = std::to_string((code % 36) / 4 + 1) + kSuitLetters[code / 36];
        enter(t, code, name, code % 4);
    }
    for (int16_t code = kFirstHonourCode; code < kFirstFlowerCode; ++code)
        enter(t, code, kHonourNames[(code - kFirstHonourCode) / 4], code % 4);
    for (int16_t code = kFirstFlowerCode; code < kTileCodeCount; ++code)
        enter(t, code, kFlowerNames[code - kFirstFlowerCode], 0);
    t.shortNames[kTileInvalid] = "!BOGUS !";
    // Replaces the short name set above; the key "HIDDEN" stays in codes, so tileCode still finds
    // it.
    t.shortNames[kTileHidden] = "!HIDDEN!";
    t.shortNames[kTileError] = "!ERROR !";
    return true;
}

std::string tileShortName(int16_t code) {
    const std::string* name = findShortName(code);
    return name ? *name : kInvalidName;
}

std::string tileName(int16_t code) {
    const std::string* name = findShortName(code);
    if (!name) return kInvalidName;
    if (!isValidTileCode(code)) return *name;
    return *name + std::to_string(isFlowerCode(code) ? 1 : code % 4 + 1);
}

int16_t tileCode(const std::string& name) {
    std::string key = name;
    // toupper is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    initTileNames();
    const auto& codes = tables().codes;
    auto it = codes.find(key);
    return it == codes.end() ? kTileInvalid : it->second;
}
