/*
 * Turns a chat message into a ChatAction, and a ChatAction into the request that sends a line. The
 * two layouts differ: the message has speaker, target and text in fields 2, 3 and 4, the request
 * has target and text in 2 and 3 and no speaker. The constructor normalises the target on both
 * paths, so target_ is a seat 0 to 3 or kEverybody.
 */
#include "model/ChatAction.h"

#include "model/FieldReader.h"
#include "model/HostAccess.h"
#include "model/MessageTypes.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace {

// Seat 3 stays 3; 4 and 200 both become 255.
uint8_t normaliseTarget(uint8_t target) {
    return target < 4 ? target : ChatAction::kEverybody;
}

}  // namespace

ChatAction::ChatAction(uint8_t origin, uint8_t target, const std::wstring& text, uint8_t flag)
    : ClientAction(origin, CAT_CHAT), text_(text), target_(normaliseTarget(target)), flag_(flag) {}

std::string ChatAction::toString() const {
    return "P" + std::to_string(getOrigin()) + " says " + vtl::escapeForLog(vtl::toAnsi(text_)) + " to " +
           std::to_string(target_);
}

SafePtr<ChatAction> ChatAction::fromMessage(const vtl::Message& message) {
    FieldReader in(message, "chat");
    const uint8_t speaker = in.byte(2, kNoOrigin);
    const uint8_t target = in.byte(3, kEverybody);
    return SafePtr<ChatAction>(new ChatAction(speaker, target, in.wideText(4), 0));
}

vtl::MessagePtr ChatAction::makeRequest(const ChatAction& chat, int64_t gameID) {
    vtl::MessagePtr request = createHostMessage(MSG_CHAT_REQUEST);
    if (!request) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot create req for chat ";
        return request;
    }
    request->setInt32(0, -1);
    request->setInt32(1, 0);
    request->setUInt8(2, chat.getTarget());
    request->setWString(3, chat.getText());
    request->setInt32(4, 0);
    request->setInt64(5, gameID);
    request->setInt32(6, 0);
    return request;
}
