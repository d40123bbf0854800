/*
 * Follows MahjongSoundResource through its life: the constructor reads the description, start()
 * sends a loader thread to resolve the files, and the done event, handled on the GUI thread,
 * releases the notifier. Tests that look at a half-done load hold the loader with a Gate at a
 * chosen file and open it later. Waiting is measured, not endured: the fixture swaps the sleeper
 * of the resource wait for one that notes the milliseconds asked for.
 */
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "SoundTestHelpers.h"
#include "table/loading/ResourceWait.h"
#include "table/sound/SoundKey.h"
#include "vtl/Text.h"

namespace {

using soundtest::Entry;
using soundtest::finishLoading;
using soundtest::loadSounds;
using tabletest::Gate;
using tabletest::ScopedResourceManager;
using tabletest::TempFolder;

class MahjongSoundResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setResourceWaitSleeper([this](int ms) { sleeps.push_back(ms); });
    }
    // The sleeper holds a pointer to this fixture, so it must be taken out before the fixture
    // goes.
    void TearDown() override { setResourceWaitSleeper(nullptr); }

    std::wstring path(const std::string& name) const { return vtl::toUnicode(dir.path() + "/" + name); }

    // Every path the lookup gives over many calls.
    static std::set<std::wstring> picks(const MahjongSoundResource& sounds, int type, int subType,
                                        int gender) {
        sounds.lookup(type, subType, gender);  // the first call seeds the generator
        std::srand(7);                         // which the test then fixes
        std::set<std::wstring> seen;
        // 300 draws are enough for the largest case, 16 variants: if picks are even, the chance of
        // not seeing one of them is about 16 * (15/16)^300, far below one in a million.
        for (int i = 0; i < 300; ++i) seen.insert(sounds.lookup(type, subType, gender));
        return seen;
    }

    TempFolder dir;
    std::vector<int> sleeps;
};

TEST_F(MahjongSoundResourceTest, ReadsAtLoadResolvesOnItsThreadThenTellsTheGuiThread) {
    // The three spellings of "male" must end up under one key; the Female item checks that they do
    // not swallow the other voice.
    soundtest::writeDescription(dir, {{"sound/hu_1.wav", R"(Type="1" SubType="4" Gender="male")"},
                                      {"sound/hu_2.wav", R"(Type="1" SubType="4" Gender="Male")"},
                                      {"sound/hu_3.wav", R"(Type="1" SubType="4" Gender="MALE")"},
                                      {"sound/hu_f.wav", R"(Type="1" SubType="4" Gender="Female")"}});
    // Made before the resource, whose constructor already looks for the description through it.
    ScopedResourceManager host(dir.path());
    vtl::LogCapture log(7, vtl::LogCapture::AllThreads);  // the loader's lines too
    MahjongSoundResource sounds;
    EXPECT_EQ(sounds.getItems().size(), 4u) << "the description is read at construction";
    EXPECT_EQ(sounds.notifier(), nullptr) << "no loader runs until it is started";
    EXPECT_FALSE(log.contains("Begin to prepare reading mahjong sound resource..."));
    sounds.start();
    SafePtr<SRLoaderThread> thread = finishLoading(sounds);
    ASSERT_TRUE(thread);
    EXPECT_EQ(thread->name(), "SRLoaderThread");
    EXPECT_EQ(thread->getWait(), 250);
    ASSERT_TRUE(sounds.isLoaded());

    EXPECT_EQ(picks(sounds, 1, 4, 1),
              (std::set<std::wstring>{path("sound/hu_1.wav"), path("sound/hu_2.wav"), path("sound/hu_3.wav")}));
    EXPECT_EQ(picks(sounds, 1, 4, 2), std::set<std::wstring>{path("sound/hu_f.wav")});
    // Gender 0 is a key of its own: the lookup does not fall back to a voice that exists.
    EXPECT_EQ(sounds.lookup(1, 4, 0), L"") << "no common voice";

    // Each thread's lines in order, the loader's once the preparing has
    // begun; how the two threads' lines interleave is the system's doing.
    const std::string begin = "Begin to prepare reading mahjong sound resource...";
    const std::vector<std::vector<std::string>> sequences = {
        {begin, "End of prepare reading mahjong sound resource..."},
        {begin, "Begin to read mahjong soundresource in thread...", "End of read mahjong soundresource in thread..."}};
    const std::string text = log.text();
    for (const std::vector<std::string>& lines : sequences) {
        size_t at = 0;
        for (const std::string& line : lines) {
            // Searching from the last hit is what enforces the order; a line that came too early
            // is not found.
            const size_t found = text.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << "\n" << text;
            // The level stands at the start of the record. For the first record rfind finds no
            // line break and returns npos, and npos + 1 wraps to 0, the start of the text.
            EXPECT_EQ(text.substr(text.rfind('\n', found) + 1, 2), "6 ") << line;
            at = found;
        }
    }

    // The loader has been joined, but its event still waits in the queue, so the GUI side has not
    // yet heard of the end.
    EXPECT_NE(sounds.notifier(), nullptr) << "until the done event is handled";
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    EXPECT_EQ(sounds.notifier(), nullptr);
    // The one reference left is this test's own `thread`.
    EXPECT_EQ(thread->refCount(), 1) << "the notifier went, and its reference to the thread";
    EXPECT_TRUE(sounds.waitUntilLoaded());
    // Once loaded, the wait returns without a single sleep.
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(MahjongSoundResourceTest, AMissingFileIsNoVariant) {
    // The absent file comes first, so a variant number spent on it would leave a gap that a random
    // pick could hit. For SubType 2 the only file is absent, and the sound has no variant at all.
    soundtest::writeDescription(dir, {{"sound/gone.wav", R"(Type="1" SubType="1" Gender="Male")", false},
                                      {"sound/peng.wav", R"(Type="1" SubType="1" Gender="Male")"},
                                      {"sound/gone2.wav", R"(Type="1" SubType="2" Gender="Male")", false}});
    auto sounds = loadSounds(dir.path());
    EXPECT_EQ(picks(*sounds, 1, 1, 1), std::set<std::wstring>{path("sound/peng.wav")})
        << "the next item of the sound became variant 0, and the only one";
    EXPECT_EQ(sounds->lookup(1, 2, 1), L"");
}

TEST_F(MahjongSoundResourceTest, TheListKeepsDocumentOrderAndNeverAnswersALookup) {
    // A Type of 3 alone puts an item on the list, whatever its SubType or Gender. The tick between
    // them must not get in, and lost.wav is dropped without disturbing the order.
    soundtest::writeDescription(dir, {{"sound/b.wav", R"(Type="3")"},
                                      {"sound/tick.wav", R"(Type="4" SubType="4")"},
                                      {"sound/a.wav", R"(Type="3" SubType="7")"},
                                      {"sound/lost.wav", R"(Type="3")", false},
                                      {"sound/c.wav", R"(Type="3" Gender="Male")"}});
    auto sounds = loadSounds(dir.path());
    EXPECT_EQ(sounds->getSoundList(),
              (std::vector<std::wstring>{path("sound/b.wav"), path("sound/a.wav"), path("sound/c.wav")}));
    // The keys that b, a and c would have, with an attribute left out counting as 0; the tick,
    // which has no Gender, is likewise found under 0 below.
    for (const auto& key : {std::vector<int>{3, 0, 0}, {3, 7, 0}, {3, 0, 1}})
        EXPECT_EQ(sounds->lookup(key[0], key[1], key[2]), L"");
    EXPECT_EQ(sounds->lookup(4, 4, 0), path("sound/tick.wav"));
}

TEST_F(MahjongSoundResourceTest, MoreVariantsThanTheKeyHoldsAreSkippedWithALogLine) {
    std::vector<Entry> entries;
    // 17 items for the 16 variants a key can tell apart: v0 to v15 fit and v16 does not. next.wav
    // is there to show that the surplus item does not slip into the following sub-type.
    for (int v = 0; v < 17; ++v)
        entries.push_back({"sound/v" + std::to_string(v) + ".wav", R"(Type="0" SubType="3" Gender="Male")"});
    entries.push_back({"sound/next.wav", R"(Type="0" SubType="4" Gender="Male")"});
    soundtest::writeDescription(dir, entries);
    vtl::LogCapture log(7, vtl::LogCapture::AllThreads);  // the loader skips it
    auto sounds = loadSounds(dir.path());

    std::set<std::wstring> first16;
    for (int v = 0; v < 16; ++v) first16.insert(path("sound/v" + std::to_string(v) + ".wav"));
    EXPECT_EQ(picks(*sounds, 0, 3, 1), first16);
    EXPECT_EQ(picks(*sounds, 0, 4, 1), std::set<std::wstring>{path("sound/next.wav")})
        << "the next sub-type keeps its own first variant";
    EXPECT_EQ(soundtest::levelsOf(log, "Too many variants of sound (0,3,1), skipped: sound/v16.wav"),
              std::vector<int>{6})
        << log.text();
}

TEST_F(MahjongSoundResourceTest, TileVoicesByKindAndLookupsOutsideTheKeysRanges) {
    // The folder holds what a wrong key would hit. SubType 269 is 256 + 13, so with one carried
    // into the type it would reach a13.wav, and t0.wav waits for codes that end up at kind 0.
    soundtest::writeDescription(dir, {{"sound/t13.wav", R"(Type="0" SubType="13" Gender="Male")"},
                                      {"sound/t0.wav", R"(Type="0" SubType="0" Gender="Male")"},
                                      {"sound/a13.wav", R"(Type="1" SubType="13" Gender="Female")"},
                                      {"sound/w.wav", R"(Type="4" Gender="Common")"}});
    auto sounds = loadSounds(dir.path());
    // Four tile codes share a kind: 53 / 4 is 13, and code 0 is kind 0.
    EXPECT_EQ(sounds->lookupTileVoice(53, 1), sounds->lookup(0, 13, 1));
    EXPECT_EQ(sounds->lookupTileVoice(53, 1), path("sound/t13.wav"));
    EXPECT_EQ(sounds->lookupTileVoice(0, 1), path("sound/t0.wav"));
    struct Case { int type, subType, gender; };
    for (const Case c : {Case{0, 269, 2} /* would be the key of (1, 13, 2) */, Case{0, -1, 1}, Case{16, 0, 0},
                         Case{-1, 0, 0}, Case{4, 0, 3}, Case{4, 0, -1}})
        EXPECT_EQ(sounds->lookup(c.type, c.subType, c.gender), L"") << c.type << "," << c.subType << "," << c.gender;
    // Integer division rounds towards zero, so -1, -2 and -3 divided by 4 all give 0; without a
    // range check they would speak with the voice of kind 0. 144 is the first code past the tiles.
    for (int code : {-2, -1, -3, 144, 32767})
        EXPECT_EQ(sounds->lookupTileVoice(code, 1), L"") << code << " is no tile: no voice, not kind 0's";
}

// The loader is held at its first file: nothing is read meanwhile, and the
// view that runs out of patience goes on without the sounds.
TEST_F(MahjongSoundResourceTest, NothingIsReadWhileTheLoaderFillsTheTables) {
    // The order matters: the loader has dealt with m.wav, a list item, when it stops at x.wav, so
    // there is a partial list to hide.
    soundtest::writeDescription(dir, {{"sound/m.wav", R"(Type="3")"}, {"sound/x.wav", R"(Type="4" SubType="9")"}});
    Gate gate;
    ScopedResourceManager host(dir.path(), [&gate](const std::string& name) {
        if (name == "sound/x.wav") gate.arriveAndWait();
    });
    vtl::LogCapture log;
    MahjongSoundResource sounds;
    sounds.start();
    // From here until the gate opens the loader stands still, so the checks between do not depend
    // on timing.
    gate.waitForArrival();

    EXPECT_FALSE(sounds.isLoaded());
    EXPECT_EQ(sounds.lookup(4, 9, 0), L"");
    EXPECT_TRUE(sounds.getSoundList().empty()) << "the list is half filled: not shown yet";
    EXPECT_FALSE(sounds.waitUntilLoaded());
    // 100 rounds of 200 ms, 20 seconds of patience if they were really slept.
    EXPECT_EQ(sleeps, std::vector<int>(100, 200));
    EXPECT_EQ(soundtest::levelsOf(log, "Warning!!!MahjongSoundResource not initialized!"), std::vector<int>{7});

    sleeps.clear();
    // The first wait that ran out is remembered, so this one gives up at once even though the
    // loader is still at work.
    EXPECT_FALSE(sounds.waitUntilLoaded());
    EXPECT_TRUE(sleeps.empty()) << "a second view does not freeze the GUI again";

    gate.open();
    // Joins the loader, so the gate must be open by now or the test would never end.
    finishLoading(sounds);
    EXPECT_TRUE(sounds.isLoaded());
    EXPECT_EQ(sounds.lookup(4, 9, 0), path("sound/x.wav"));
    EXPECT_EQ(sounds.getSoundList(), std::vector<std::wstring>{path("sound/m.wav")});
    EXPECT_TRUE(sounds.waitUntilLoaded());
    // Handles the done event while the resource it concerns still exists.
    wxAppConsole::GetInstance()->ProcessPendingEvents();
}

TEST_F(MahjongSoundResourceTest, WithoutTheModulesResourcesNoLoaderStarts) {
    ScopedResourceManager host;  // no resources for the module
    vtl::LogCapture log(7, vtl::LogCapture::AllThreads);
    MahjongSoundResource sounds;
    sounds.start();
    EXPECT_EQ(sounds.notifier(), nullptr) << "no thread";
    EXPECT_FALSE(sounds.isLoaded());
    EXPECT_TRUE(sounds.getItems().empty());
    // The same line twice: the constructor logs it when it looks for the description, and start()
    // again before it gives up. That is why the "Begin" line below has no "End".
    EXPECT_EQ(soundtest::levelsOf(log, "Cannot find the resource of mahjong!"), (std::vector<int>{6, 6}))
        << "reading the description, and preparing the loader";
    EXPECT_TRUE(log.contains("Begin to prepare reading mahjong sound resource..."));
    EXPECT_FALSE(log.contains("End of prepare reading mahjong sound resource..."));
    EXPECT_FALSE(log.contains("in thread..."));

    EXPECT_EQ(sounds.lookup(4, 9, 0), L"");
    EXPECT_FALSE(sounds.waitUntilLoaded());
    // Nothing tells the wait that no loader is coming, so it uses up its full patience.
    EXPECT_EQ(sleeps.size(), 100u);
    EXPECT_TRUE(log.contains("Warning!!!MahjongSoundResource not initialized!"));
}

TEST_F(MahjongSoundResourceTest, AMissingOrBrokenDescriptionLoadsNothing) {
    // Two failures side by side: `dir` stays empty, so there is no description, while this folder
    // has one cut off in the middle of an item.
    TempFolder broken;
    std::filesystem::create_directories(broken.path() + "/sound");
    const std::string brokenPath = broken.write("sound/soundinfo.xml", "<Items><Item Sound=");
    struct Case { std::string dir, line; };
    for (const Case& c : {Case{dir.path(), "Cannot find the soundresourceinfofile of mahjong!"},
                          Case{broken.path(), "Cannot open the resourceinfofile of mahjong, filename = " + brokenPath}}) {
        vtl::LogCapture log;
        auto sounds = loadSounds(c.dir);
        EXPECT_TRUE(log.contains(c.line)) << log.text();
        EXPECT_TRUE(sounds->getItems().empty());
        // Unlike the case without resources, the loader does start here and ends with empty
        // tables. The resource counts as loaded, so a view does not wait for sounds that will not
        // come.
        EXPECT_TRUE(sounds->isLoaded()) << "the loader ran and found nothing to load";
        EXPECT_EQ(sounds->lookup(4, 9, 0), L"");
        EXPECT_TRUE(sounds->getSoundList().empty());
    }
}

TEST_F(MahjongSoundResourceTest, UnloadWhileTheLoaderRunsWaitsForIt) {
    soundtest::writeDescription(dir, {{"sound/x.wav", R"(Type="4")"}});
    Gate gate;
    ScopedResourceManager host(dir.path(), [&gate](const std::string& name) {
        if (name == "sound/x.wav") gate.arriveAndWait();
    });
    // Nothing else opens the gate. The destructor waits for a loader that stands at the gate, so
    // without this trigger the two would wait for each other. Gate and trigger are declared
    // outside the block to outlive the resource.
    soundtest::LogTrigger trigger("Force kill of resource loader ", [&gate] { gate.open(); });
    {
        MahjongSoundResource sounds;
        sounds.start();
        // Makes sure that the loader is in the middle of a file when the block ends and the
        // resource is destroyed.
        gate.waitForArrival();
    }
    EXPECT_TRUE(trigger.fired());
}

// The module's own instance, made at load: in a test program no host had
// installed its resources by then, so the view's wait runs out.
TEST_F(MahjongSoundResourceTest, TheModulesInstanceAndItsWait) {
    ASSERT_NE(getMahjongSoundResource(), nullptr);
    EXPECT_EQ(getMahjongSoundResource(), getMahjongSoundResource());
    EXPECT_FALSE(getMahjongSoundResource()->isLoaded());
    EXPECT_EQ(getMahjongSoundResource()->notifier(), nullptr);
    vtl::LogCapture log;
    waitMahjongSoundResource();
    // Holds only for the first wait on this instance in the process, which is shared by the whole
    // program: after a wait that ran out, the next one does not sleep, and the list would stay
    // empty.
    EXPECT_EQ(sleeps, std::vector<int>(100, 200));
    EXPECT_TRUE(log.contains("Warning!!!MahjongSoundResource not initialized!"));
}

}  // namespace
