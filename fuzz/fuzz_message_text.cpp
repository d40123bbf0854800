// The text form of host messages, as scenario files and logs hold it: any
// text either gives no message with a reason, or a message whose own text
// reads back to the same message and the same text.
#include <string>

#include "FuzzSupport.h"
#include "vtl/Message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silenceLog(), true);
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    vtl::MessagePtr message = vtl::Message::fromString(text, error);
    if (!message) {
        FUZZ_REQUIRE(!error.empty(), "a refused text has a reason");
        return 0;
    }
    const std::string written = message->toString();
    std::string again;
    vtl::MessagePtr reread = vtl::Message::fromString(written, again);
    FUZZ_REQUIRE(reread, "the written form parses: " << again << " in " << written);
    FUZZ_REQUIRE(*reread == *message, "the written form reads back the same: " << written);
    FUZZ_REQUIRE(reread->toString() == written, "the text form is stable: " << written);
    FUZZ_REQUIRE(message->matches(*reread) && reread->matches(*message), written);
    return 0;
}
