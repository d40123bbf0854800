// Makes every sound file that the sound description names:
//   mahjong_soundgen --info soundinfo.xml --out DIR
// Each item's file lands in DIR under the name the item gives, as a short
// WAV file whose tones follow the item's Type, SubType, Gender and variant.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/init.h>

#include "SoundRecipes.h"
#include "Synth.h"
#include "common/ToolOptions.h"
#include "table/sound/SoundDescriptionReader.h"
#include "table/sound/SoundKey.h"
#include "vtl/Text.h"

namespace {

// A name inside the resource folder: relative, and never climbing out.
bool staysInside(const std::string& name) {
    const std::filesystem::path path(name);
    if (path.empty() || path.is_absolute()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// Numbers the items as the loader does: variants in document order per key,
// the list's items by their place in the list.
std::vector<int32_t> variantsOf(const std::vector<SoundItem>& items) {
    std::map<int32_t, int32_t> counts;
    int32_t listIndex = 0;
    std::vector<int32_t> variants;
    for (const SoundItem& item : items) {
        if (item.type == SOUND_LIST) variants.push_back(listIndex++);
        else variants.push_back(counts[soundKey(item.type, item.subType, item.gender)]++);
    }
    return variants;
}

}  // namespace

int main(int argc, char** argv) {
    ToolOptions options;
    if (!options.read(argc, argv, {{"--info", "soundinfo.xml"}, {"--out", "DIR"}})) return 2;
    const std::string& info = options["--info"];
    const std::string& outDir = options["--out"];
    wxInitializer wx;
    std::vector<SoundItem> items;
    if (!readSoundItems(vtl::widePath(info), items)) {
        std::fprintf(stderr, "mahjong_soundgen: cannot read %s\n", info.c_str());
        return 1;
    }
    const std::vector<int32_t> variants = variantsOf(items);
    std::set<std::string> written;
    for (size_t i = 0; i < items.size(); ++i) {
        const SoundItem& item = items[i];
        if (!staysInside(item.sound)) {
            std::fprintf(stderr, "mahjong_soundgen: %s names a file outside the folder: %s\n",
                         info.c_str(), item.sound.c_str());
            return 1;
        }
        if (!written.insert(item.sound).second) continue;  // one file for two items
        const soundgen::Notes notes = soundgen::recipeFor(item.type, item.subType, item.gender, variants[i]);
        const uint32_t seed = static_cast<uint32_t>(soundKey(item.type, item.subType & 0xFF, item.gender) +
                                                    variants[i]);
        if (!soundgen::writeFile(outDir + "/" + item.sound, soundgen::wavFile(soundgen::render(notes, seed))))
            return 1;
    }
    std::printf("mahjong_soundgen: %zu sound files in %s\n", written.size(), outDir.c_str());
    return 0;
}
