// The art and sound loaders start when the process loads, as the module's
// do; a test that installs host objects while they still run would race
// them. Every test of these targets starts after both are done.
#include <gtest/gtest.h>

#include "table/art/MahjongResource.h"
#include "table/art/TRLoaderThread.h"
#include "table/sound/MahjongSoundResource.h"
#include "table/sound/SRLoaderThread.h"

namespace {

class LoadTimeLoaders : public ::testing::Environment {
public:
    void SetUp() override {
        if (TRLoaderNotifier* art = getMahjongResource()->notifier())
            if (TRLoaderThread* thread = art->thread()) thread->join();
        if (SRLoaderNotifier* sound = getMahjongSoundResource()->notifier())
            if (SRLoaderThread* thread = sound->thread()) thread->join();
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new LoadTimeLoaders);

}  // namespace
