// A text from outside names one plain entry of a folder.
#include <gtest/gtest.h>

#include <string>

#include "vtl/SafeFileName.h"

namespace {

struct NameCase {
    std::string name;
    std::string safe;
};

// Bytes of 0x80 and above pass unchanged, so a UTF-8 name survives, and so do dots: with its
// slashes replaced, "../../etc/passwd" is already one entry. The explicit length 5 keeps the zero
// byte, which would otherwise end the text.
TEST(SafeFileName, SeparatorsQuotesAndControlCharactersBecomeUnderscores) {
    const NameCase cases[] = {
        {"player", "player"},
        {"Ann Lee-2.x", "Ann Lee-2.x"},
        {"\xe7\x8e\x8b\xe4\xba\x94", "\xe7\x8e\x8b\xe4\xba\x94"},
        {"", ""},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b", "a_b"},
        {"say \"hi\" 'x'", "say _hi_ _x_"},
        {std::string("nul\0x", 5), "nul_x"},
        {"tab\there\nline\r\x01\x1f\x7f", "tab_here_line____"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(vtl::safeFileName(c.name), c.safe) << c.name;
}

}  // namespace
