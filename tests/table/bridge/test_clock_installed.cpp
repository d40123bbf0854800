// The table's own list of builders puts the centre clock in its slot.
#include <gtest/gtest.h>

#include <algorithm>

#include "BridgeFixture.h"
#include "table/builders/ClockBuilder.h"
#include "table/builders/TableBuilders.h"
#include "table/widgets/tblClock.h"

namespace {

class InstalledClock : public BridgeFixture {
protected:
    // Fills every slot through the production list rather than setting the clock's slot by hand,
    // so a builder missing from that list makes getBuilder below fail the test.
    InstalledClock() { installTableBuilders(table); }
    // The calls of the clock's functions among the foreground movie's.
    std::vector<std::wstring> clockCalls() {
        std::vector<std::wstring> calls = takeCalls();
        // The other installed builders may call the same movie, so only the clock's functions are
        // kept. rfind with position 0 can match at the start alone, which makes it a prefix test:
        // L"setTimer(\"15\")" stays, and a name that merely contains setTimer goes.
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [](const std::wstring& c) {
                                       return c.rfind(L"setArrow", 0) != 0 && c.rfind(L"setTimer", 0) != 0 &&
                                              c.rfind(L"showCenter", 0) != 0;
                                   }),
                    calls.end());
        return calls;
    }
};

TEST_F(InstalledClock, ShowsTheQuestionsCountdownOnTheTable) {
    enter(STATE_ARE_YOU_READY);
    ASSERT_EQ(deliver("0x006B 7:bytes=0100 8:u8=15"), 1);
    table.prePaint();
    table.rebuild();
    // The cast succeeds only for this exact instantiation; a ClockBuilder over another widget type
    // is an unrelated class and gives null.
    auto* builder = dynamic_cast<ClockBuilder<tblClock>*>(table.getBuilder(BuilderSlot::Clock));
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(builder->getClock(), nullptr);
    EXPECT_TRUE(builder->getClock()->isVisible());
    EXPECT_TRUE(table.getObjects().count(builder->getClock()));
    // An arrow of -1 reaches the movie as an empty argument, and the delivered 15 as the timer
    // text.
    EXPECT_EQ(clockCalls(), (std::vector<std::wstring>{L"setArrow(\"\")", L"setTimer(\"15\")"}));
}

TEST_F(InstalledClock, TellsTheMovieThereIsNoneWhileNoOneIsTimed) {
    enter(STATE_IN_WAITING_LIST);
    table.prePaint();
    table.rebuild();
    EXPECT_EQ(clockCalls(), std::vector<std::wstring>{L"showCenter(\"0\")"});
}

}  // namespace
