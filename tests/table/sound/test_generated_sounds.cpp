/*
 * Checks the built sound resources as they lie on disk: the description against its files, a table
 * of wanted keys against the lookup, and the bytes of each file against the wave format and
 * against the other files. One resource is loaded for the whole suite and shared by its tests, so
 * none of them may change it.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundTestHelpers.h"
#include "table/sound/SoundKey.h"
#include "vtl/Text.h"

namespace {

using tabletest::builtResources;

// A file that cannot be opened gives an empty vector, which the size check of the wave test
// catches.
std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Little-endian, read from the highest byte down: 2C 01 gives 0x01, then 0x012C, 300. Neither this
// nor tag() checks its bounds, so callers check the size first.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int width) {
    uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}

std::string tag(const std::vector<uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

class GeneratedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sounds = soundtest::loadSounds(builtResources()).release(); }
    static void TearDownTestSuite() {
        delete sounds;
        sounds = nullptr;
    }
    static MahjongSoundResource* sounds;
};

MahjongSoundResource* GeneratedSounds::sounds = nullptr;

TEST_F(GeneratedSounds, EveryItemOfTheDescriptionHasItsFile) {
    ASSERT_TRUE(sounds->isLoaded());
    // A floor, so that the loop below cannot pass by having nothing to look at.
    ASSERT_GT(sounds->getItems().size(), 150u);
    for (const SoundItem& item : sounds->getItems())
        EXPECT_TRUE(vtl::fileExists(builtResources() + "/" + item.sound)) << item.sound;
    EXPECT_EQ(sounds->getSoundList().size(), 3u);
}

// Everything the table, the fan window and the sound context ask for.
TEST_F(GeneratedSounds, EverySoundTheCallersLookUpIsThere) {
    // Both ends of a range count: {SOUND_EFFECT, 2, 9} is 8 lookups. SubType 1 of the effects is
    // left out on purpose of the two rows around it.
    struct Range { int type, firstSub, lastSub; std::vector<int> genders; };
    const std::vector<Range> wanted = {
        {SOUND_TILE_VOICE, 0, 33, {SOUND_MALE, SOUND_OTHER_VOICE}},
        {SOUND_ACTION_VOICE, 0, 6, {SOUND_MALE, SOUND_OTHER_VOICE}},
        {SOUND_ACTION_VOICE, 7, 10, {SOUND_COMMON}},
        {SOUND_FAN_VOICE, 1, 81, {SOUND_OTHER_VOICE}},
        {SOUND_EFFECT, 0, 0, {SOUND_COMMON}},
        {SOUND_EFFECT, 2, 9, {SOUND_COMMON}},
        {SOUND_EFFECT, 10, 10, {SOUND_MALE, SOUND_OTHER_VOICE}},
        {SOUND_NOTICE, 0, 7, {SOUND_COMMON}},
    };
    for (const Range& r : wanted)
        for (int sub = r.firstSub; sub <= r.lastSub; ++sub)
            for (int gender : r.genders)
                EXPECT_NE(sounds->lookup(r.type, sub, gender), L"") << r.type << "," << sub << "," << gender;
}

TEST_F(GeneratedSounds, EachFileIsAShortMonoPcmWave) {
    // The fixed offsets hold for the plain layout only: 12 bytes of RIFF header, 24 of "fmt "
    // chunk and 8 of "data" header make 44. A file with another chunk before its samples fails at
    // offset 36.
    for (const SoundItem& item : sounds->getItems()) {
        SCOPED_TRACE(item.sound);
        const std::vector<uint8_t> b = bytesOf(builtResources() + "/" + item.sound);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(tag(b, 0), "RIFF");
        EXPECT_EQ(le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(tag(b, 8), "WAVE");
        EXPECT_EQ(tag(b, 12), "fmt ");
        EXPECT_EQ(le(b, 20, 2), 1u) << "PCM";
        EXPECT_EQ(le(b, 22, 2), 1u) << "mono";
        const uint32_t rate = le(b, 24, 4);
        // Bytes per second: one channel of 16 bits takes 2 bytes a sample.
        EXPECT_EQ(le(b, 28, 4), rate * 2);
        EXPECT_EQ(le(b, 34, 2), 16u);
        EXPECT_EQ(tag(b, 36), "data");
        const uint32_t data = le(b, 40, 4);
        EXPECT_EQ(data, b.size() - 44);
        EXPECT_GT(data, 0u);
        // 176400 bytes at a rate of 22050 are 88200 samples, exactly 4 seconds, which still
        // passes.
        EXPECT_LE(data / 2.0 / rate, 4.0) << "seconds";
    }
}

// Each kind of sound sounds like itself: no two files of the description
// hold the same samples.
TEST_F(GeneratedSounds, NoTwoSoundsAreAlike) {
    std::map<std::vector<uint8_t>, std::string> seen;
    for (const SoundItem& item : sounds->getItems()) {
        // The key is the whole file, header included. When it is taken, emplace leaves the map
        // alone and returns the earlier entry, so the message can name both files.
        const auto inserted = seen.emplace(bytesOf(builtResources() + "/" + item.sound), item.sound);
        EXPECT_TRUE(inserted.second) << item.sound << " sounds as " << inserted.first->second;
    }
}

}  // namespace
