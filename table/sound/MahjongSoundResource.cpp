/*
 * Resolves the files of the sound description to full paths and picks among them by type, sub-type
 * and gender. The constructor reads the items, loadAll turns them into tables on the loader
 * thread, and the lookups read those tables once the loaded flag is set. The variants of one sound
 * lie at consecutive keys from its base key, with their number in counts_.
 */
#include "table/sound/MahjongSoundResource.h"

#include <cstdlib>
#include <ctime>

#include "model/Tile.h"
#include "session/core/ModuleText.h"
#include "table/sound/SoundDescriptionReader.h"
#include "table/sound/SoundKey.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

namespace {

constexpr size_t kBucketHint = 100;

const std::wstring& noSound() {
    // Static, because lookup returns a reference that has to outlive the call.
    static const std::wstring empty;
    return empty;
}

const std::vector<std::wstring>& noList() {
    static const std::vector<std::wstring> empty;
    return empty;
}

// The variant picks use the runtime's generator, seeded once per process.
void seedOnce() {
    // A local static's initializer runs on the first call only; the comma gives it a value, as
    // srand returns none.
    static const bool seeded = (std::srand(static_cast<unsigned>(std::time(nullptr))), true);
    (void)seeded;
}

}  // namespace

MahjongSoundResource::MahjongSoundResource()
    : ResourceLoader("MahjongSoundResource not initialized!"), paths_(kBucketHint), counts_(kBucketHint) {
    readDescription();
}

// The loader thread writes this class's members, so it has to stop before they are destroyed.
MahjongSoundResource::~MahjongSoundResource() { stopLoader(); }

void MahjongSoundResource::readDescription() {
    readDescriptionFile(L"sound/soundinfo.xml", "Cannot find the soundresourceinfofile of mahjong!",
                        [this](const std::wstring& path) { return readSoundItems(path, items_); });
}

void MahjongSoundResource::beginLoading() {
    VTL_LOG(vtl::kLogError) << "Begin to prepare reading mahjong sound resource...";
    if (!requireMahjongResource()) return;
    startLoader("SRLoaderThread", vtl::kLogError);
    VTL_LOG(vtl::kLogError) << "End of prepare reading mahjong sound resource...";
}

void MahjongSoundResource::loadAll() {
    VTL_LOG(vtl::kLogError) << "Begin to read mahjong soundresource in thread...";
    SafePtr<vtl::ModuleResource> resource = requireMahjongResource();
    if (!resource) return;
    for (const SoundItem& item : items_) {
        const std::wstring path = resource->getFilePath(vtl::toUnicode(item.sound));
        // An item without a file takes no variant number, so the keys of a sound stay without
        // gaps.
        if (path.empty()) continue;
        if (item.type == SOUND_LIST) soundList_.push_back(path);
        else addVariant(item, path);
    }
    // Comes last because lookup and getSoundList test this flag before they touch what the loop
    // fills.
    markLoaded();
    VTL_LOG(vtl::kLogError) << "End of read mahjong soundresource in thread...";
}

void MahjongSoundResource::addVariant(const SoundItem& item, const std::wstring& path) {
    const int32_t base = soundKey(item.type, item.subType, item.gender);
    int32_t& count = counts_[base];
    if (count >= kSoundVariantLimit) {
        // One more would take the key of the next sub-type's first variant.
        VTL_LOG(vtl::kLogError) << "Too many variants of sound (" << item.type << "," << item.subType << ","
                                << item.gender << "), skipped: " << vtl::escapeForLog(item.sound);
        return;
    }
    // The first variant goes to base, the second to base + 1: the count so far is also the next
    // free offset.
    paths_[base + count] = path;
    ++count;
}

const std::wstring& MahjongSoundResource::lookup(int32_t type, int32_t subType,
                                                 int32_t gender) const {
    seedOnce();
    if (!isLoaded() || !soundKeyFits(type, subType, gender)) return noSound();
    int32_t key = soundKey(type, subType, gender);
    const auto count = counts_.find(key);
    // With 3 variants this adds 0, 1 or 2. An unknown sound keeps its base key, and the search
    // below finds no path.
    if (count != counts_.end() && count->second > 0) key += std::rand() % count->second;
    const auto path = paths_.find(key);
    return path != paths_.end() ? path->second : noSound();
}

const std::wstring& MahjongSoundResource::lookupTileVoice(int32_t tileCode, int32_t gender) const {
    return lookup(SOUND_TILE_VOICE, tileKind(tileCode), gender);
}

const std::vector<std::wstring>& MahjongSoundResource::getSoundList() const {
    return isLoaded() ? soundList_ : noList();
}
