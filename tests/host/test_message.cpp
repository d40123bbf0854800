/*
 * Checks a message of typed, numbered fields and the text form it can be written to and parsed
 * from. One builder fills a message with extreme values, which the round trip, the getters and the
 * pattern matching then share. Text that cannot be parsed must give no message and a reason in the
 * error string.
 */
#include <gtest/gtest.h>

#include "vtl/Message.h"

namespace {

// Fills the fields with the ends of their ranges and awkward text, so that a lost sign, a cut
// width or a missed escape shows up in the round trip.
vtl::MessagePtr everyWidth() {
    vtl::MessagePtr m(new vtl::Message(0x36));
    m->setGameTypeID(3);
    m->setSeriesID(-4);
    m->setTourID(2147483647);
    // This is 2^53 + 1, the first whole number a double cannot hold; passing through one would
    // change it.
    m->setSessionID(9007199254740993LL);
    m->setGameID(-1);
    m->setInt8(0, -128);
    m->setUInt8(1, 255);
    m->setInt16(2, -32768);
    m->setUInt16(3, 0xFFFE);
    // Spelled as a subtraction because 2147483648 does not fit an int, so negating it would not
    // give an int either.
    m->setInt32(4, -2147483647 - 1);
    m->setUInt32(5, 4294967295u);
    m->setInt64(6, INT64_MIN);
    m->setUInt64(7, UINT64_MAX);
    m->setString(8, "say \"hi\"\n\\ \x01");
    m->setWString(9, L"caf\u00e9 \u4e2d \U0001F600");
    m->setBytes(10, {0x00, 0xab, 0xff});
    m->setUInt16List(11, {1, 65535});
    vtl::Record sub;
    sub.setUInt8(0, 2);
    sub.setWString(1, L"x");
    vtl::Record nested;
    // A record inside a record makes the text form nest; the empty record, bytes and list after it
    // must come back as present but empty.
    nested.setRecords(0, {sub});
    m->setRecords(12, {sub, nested, vtl::Record()});
    m->setBytes(13, {});
    m->setUInt16List(14, {});
    return m;
}

TEST(Message, EveryWidthRoundTripsThroughItsTextForm) {
    vtl::MessagePtr original = everyWidth();
    std::string error;
    vtl::MessagePtr parsed = vtl::Message::fromString(original->toString(), error);
    ASSERT_TRUE(parsed) << error << " in " << original->toString();
    EXPECT_EQ(*parsed, *original);
    // Comparing the text as well shows that writing the parsed message gives the same form again.
    EXPECT_EQ(parsed->toString(), original->toString());
}

TEST(Message, GetterReadsOnlyItsOwnWidth) {
    vtl::MessagePtr m = everyWidth();
    uint16_t u16 = 0;
    EXPECT_TRUE(m->getUInt16(3, u16));
    EXPECT_EQ(u16, 0xFFFE);
    int16_t i16 = 7;
    EXPECT_FALSE(m->getInt16(3, i16));  // stored unsigned
    EXPECT_EQ(i16, 7);                  // untouched on failure
    // Field 99 was never set, so the getter fails.
    EXPECT_FALSE(m->getUInt8(99, *reinterpret_cast<uint8_t*>(&i16)));
    EXPECT_EQ(m->getUInt32(99, 5u), 5u);  // default when missing
    EXPECT_EQ(m->kind(12), vtl::FieldKind::Records);
    ASSERT_EQ(m->getRecords(12).size(), 3u);
    EXPECT_EQ(m->getRecords(12)[0].getUInt8(0), 2);
}

TEST(Message, TextFormLooksAsDocumented) {
    vtl::MessagePtr m(new vtl::Message(0x33));
    m->setSessionID(77);
    m->setUInt8(0, 1);
    m->setUInt16List(1, {3, 4});
    vtl::Record r;
    r.setUInt8(0, 2);
    m->setRecords(2, {r});
    // Only the routing ids that were set appear, which is why ss stands alone.
    EXPECT_EQ(m->toString(), "0x0033 ss=77 0:u8=1 1:u16s=[3,4] 2:recs=[{0:u8=2}]");
    // The separator goes between the top-level parts only; the commas inside the list stay without
    // a space.
    EXPECT_EQ(m->toString(", "), "0x0033, ss=77, 0:u8=1, 1:u16s=[3,4], 2:recs=[{0:u8=2}]");
}

struct BadText {
    const char* text;
    const char* reason;
};

// Found by gtest through the argument's type, so a failing case is named by its text and not by
// raw bytes.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.text; }

class MessageBadText : public ::testing::TestWithParam<BadText> {};

TEST_P(MessageBadText, IsRejectedWithAReason) {
    std::string error;
    EXPECT_FALSE(vtl::Message::fromString(GetParam().text, error));
    // Only a piece of the reason is compared, so the parser may add details around it.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << "error was: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBadText,
    ::testing::Values(BadText{"", "empty"}, BadText{"hello", "type expected"},
                      BadText{"0x10000", "out of range"}, BadText{"0x33 0:u8=256", "out of range"},
                      BadText{"0x33 0:i8=-129", "out of range"}, BadText{"0x33 0:q=1", "unknown field kind"},
                      BadText{"0x33 0:u8", "'=' expected"}, BadText{"0x33 0:str=\"abc", "unterminated"},
                      BadText{"0x33 0:u8=1 0:u8=2", "given twice"}, BadText{"0x33 zz=4", "unknown routing id"},
                      BadText{"0x33 gt=99999999999", "out of range"}, BadText{"0x33 0:bytes=abc", "two hexadecimal"},
                      BadText{"0x33 0:u16s=[1 2]", "',' or ']'"}, BadText{"0x33 0:recs=[{0:u8=1}", "expected"},
                      BadText{"0x33 0:str=\"\\q\"", "unknown escape"}, BadText{"0x33 0:u8=-1", "number expected"}));

TEST(Message, MatchesComparesOnlyWhatThePatternGives) {
    vtl::MessagePtr m = everyWidth();
    std::string error;
    // The pattern leaves out most fields of the message, and those do not count against it.
    auto pattern = vtl::Message::fromString("0x36 gt=3 1:u8=255 11:u16s=[1,65535]", error);
    ASSERT_TRUE(pattern) << error;
    EXPECT_TRUE(m->matches(*pattern));
    auto other = vtl::Message::fromString("0x36 1:u8=254", error);
    EXPECT_FALSE(m->matches(*other));
    // The value 255 is the same, but the field was stored as u8, so a u16 pattern does not match.
    auto widthDiffers = vtl::Message::fromString("0x36 1:u16=255", error);
    EXPECT_FALSE(m->matches(*widthDiffers));
    auto typeDiffers = vtl::Message::fromString("0x37", error);
    EXPECT_FALSE(m->matches(*typeDiffers));
}

}  // namespace
