// Inputs the fuzzers found that once broke the text form of messages.
#include <gtest/gtest.h>

#include <string>

#include "vtl/Message.h"

namespace {

std::string nestedRecords(int depth) {
    std::string text = "0x0036 ";
    for (int i = 0; i < depth; ++i) text += "0:recs=[{";
    for (int i = 0; i < depth; ++i) text += "}]";
    return text;
}

// Each level of nesting used to cost stack frames: a scenario line of a few
// hundred kilobytes overflowed the stack.
TEST(MessageTextRegression, NestingWithoutEndIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(vtl::Message::fromString(nestedRecords(100000), error));
    EXPECT_NE(error.find("records nested too deep"), std::string::npos) << error;
}

TEST(MessageTextRegression, NestingWithinTheLimitReadsBack) {
    std::string error;
    vtl::MessagePtr message = vtl::Message::fromString(nestedRecords(32), error);
    ASSERT_TRUE(message) << error;
    vtl::MessagePtr again = vtl::Message::fromString(message->toString(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*message, *again);
    EXPECT_FALSE(vtl::Message::fromString(nestedRecords(33), error));
}

}  // namespace
