// Which registered dialog factory answers: the latest registered first, so a
// test's stand-in comes before the factories registered at load; one that
// makes nothing passes the question on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTestKit.h"
#include "ViewFixture.h"
#include "windows/DialogFactory.h"

namespace {

// Answers with a fixed value and writes its name into a shared list on being asked, so the list
// shows both which factories were asked and in what order.
class AnsweringFactory : public DialogFactory {
public:
    AnsweringFactory(std::string name, bool answers, std::vector<std::string>& asked)
        : name_(std::move(name)), answers_(answers), asked_(asked) {}
    bool showBalance(GameClientView&, SessionInfo*, GameOverRecord*) override {
        asked_.push_back(name_);
        return answers_;
    }

private:
    std::string name_;
    bool answers_;
    // A reference, so the three factories of the test append to one vector, which has to outlive
    // them.
    std::vector<std::string>& asked_;
};

TEST(DialogFactoryOrder, TheLatestRegistrationAnswersFirst) {
    frametest::loadLayouts();
    windowstest::NoResourceWaits noWaits;
    windowstest::HeadlessPlayerView view;
    auto askForResult = [&view] { return showBalance(view, nullptr, nullptr); };
    std::vector<std::string> asked;
    AnsweringFactory atLoad("at load", true, asked);
    AnsweringFactory standIn("stand-in", true, asked);
    AnsweringFactory silent("silent", false, asked);
    {
        DialogFactoryRegistration first(&atLoad);
        EXPECT_TRUE(askForResult());
        EXPECT_EQ(std::vector<std::string>{"at load"}, asked);
        asked.clear();
        {
            DialogFactoryRegistration second(&standIn);
            DialogFactoryRegistration third(&silent);
            EXPECT_TRUE(askForResult());
            EXPECT_EQ((std::vector<std::string>{"silent", "stand-in"}), asked);
            asked.clear();
        }
        // The inner scope has ended, and with it the two registrations made there.
        EXPECT_TRUE(askForResult());
        EXPECT_EQ(std::vector<std::string>{"at load"}, asked) << "the stand-ins are gone";
        asked.clear();
        addDialogFactory(&atLoad);  // a second registration changes nothing
        EXPECT_TRUE(askForResult());
        EXPECT_EQ(std::vector<std::string>{"at load"}, asked);
        asked.clear();
    }
    // The list would show a leftover second entry for atLoad here: the answer would still be true
    // and its name logged.
    EXPECT_FALSE(askForResult());
    EXPECT_TRUE(asked.empty());
}

}  // namespace
