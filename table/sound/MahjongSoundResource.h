#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "table/loading/ResourceLoader.h"
#include "table/sound/SoundItem.h"

// The table's voices and effects: the sound description, read at library
// load, and the paths of its files, which a loader thread of its own
// ("SRLoaderThread") resolves once started. Afterwards a sound is asked for
// by (Type, SubType, Gender) and one of its variants is picked at random.
class MahjongSoundResource : public ResourceLoader {
public:
    // Reads the description. Started, it starts its loader when the host has
    // the module's resources.
    MahjongSoundResource();
    ~MahjongSoundResource() override;

    // The full path of one variant of the sound, or the empty string (not
    // loaded yet, unknown sound, or parts outside the key's ranges). The
    // reference stays valid.
    const std::wstring& lookup(int32_t type, int32_t subType, int32_t gender) const;
    // The voice naming a tile: its kind is the code divided by 4. No voice
    // for a code outside 0..143.
    const std::wstring& lookupTileVoice(int32_t tileCode, int32_t gender) const;

    // The Type 3 items' paths in description order; empty until loaded, so
    // that nobody reads the list while the loader fills it.
    const std::vector<std::wstring>& getSoundList() const;
    const std::vector<SoundItem>& getItems() const { return items_; }

    // On the loader thread: resolves every item's file and fills the tables,
    // then sets the loaded flag, last.
    void loadAll() override;

private:
    void readDescription();
    void beginLoading() override;
    void addVariant(const SoundItem& item, const std::wstring& path);

    std::unordered_map<int32_t, std::wstring> paths_;
    std::unordered_map<int32_t, int32_t> counts_;
    std::vector<std::wstring> soundList_;
    std::vector<SoundItem> items_;  // written only while constructing
};

// The process's sound resources, made at library load; their loader starts
// at the module's entry.
MahjongSoundResource* getMahjongSoundResource();
// Called by the graphical view's constructor, after the art's wait.
void waitMahjongSoundResource();
