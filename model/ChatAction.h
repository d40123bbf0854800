#pragma once
#include <cstdint>
#include <string>

#include "model/ClientAction.h"
#include "vtl/Message.h"

// One chat line: the speaker (origin), the addressed seat and the text.
class ChatAction : public ClientAction {
public:
    static constexpr uint8_t kEverybody = 0xFF;  // -1

    // target: a seat 0..3; any other value means everybody. flag: 1 for the
    // user's own line awaiting its echo, 0 for a line from the server.
    ChatAction(uint8_t origin, uint8_t target, const std::wstring& text, uint8_t flag);

    const std::wstring& getText() const { return text_; }
    uint8_t getTarget() const { return target_; }
    uint8_t getFlag() const { return flag_; }

    // "P1 says hello to 255"
    std::string toString() const override;

    // From the chat message (0x9B); a missing field gives its default.
    static SafePtr<ChatAction> fromMessage(const vtl::Message& message);

    // The chat request (0x9A) for the session's game, or null (logged) when
    // the host's message service gives no message.
    static vtl::MessagePtr makeRequest(const ChatAction& chat, int64_t gameID);

private:
    std::wstring text_;
    uint8_t target_;
    uint8_t flag_;
};
