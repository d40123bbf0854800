/*
 * Builds the text form of events: the base writes type, kind and any message, and the derived
 * event appends its own fields.
 */
#include "vtl/Event.h"

namespace vtl {

std::string Event::toString() const {
    std::string out = "Event type = " + std::to_string(type_) + " kind = " + std::to_string(kind_);
    if (message_) out += " message = " + message_->toString();
    return out;
}

std::string ClientObjNotifyEvent::toString() const {
    return Event::toString() + " target = " + target_ + " flag = " + (flag_ ? "1" : "0");
}

}  // namespace vtl
