#pragma once
#include <cstdint>
#include <string>

#include "vtl/Message.h"
#include "vtl/SafeReferenced.h"

namespace vtl {

// A host event: type 1 carries a server message, type 2 is a notification.
class Event : public SafeReferenced {
public:
    enum Type { ServerMessage = 1, Notification = 2 };
    enum Kind { ClientObjectNotify = 16, Quit = 0xff };

    Event(int type, int subType, Message* message, int kind, SafeReferenced* payload)
        : type_(type), subType_(subType), message_(message), kind_(kind), payload_(payload) {}
    static SafePtr<Event> forMessage(Message* message) {
        return SafePtr<Event>(new Event(ServerMessage, 0, message, 0, nullptr));
    }

    int getType() const { return type_; }
    int getSubType() const { return subType_; }  // the field that follows the type
    Message* getMessage() const { return message_.get(); }
    int getKind() const { return kind_; }
    SafeReferenced* getPayload() const { return payload_.get(); }

    virtual std::string toString() const;

private:
    int type_;
    int subType_;
    SafePtr<Message> message_;
    int kind_;
    SafePtr<SafeReferenced> payload_;
};

// A notification for one host module, named by `target` ("lobby", "mahjong").
class ClientObjNotifyEvent : public Event {
public:
    ClientObjNotifyEvent(const std::string& target, SafeReferenced* payload, bool flag)
        : Event(Notification, 1, nullptr, ClientObjectNotify, payload), target_(target), flag_(flag) {}
    const std::string& getTarget() const { return target_; }
    bool getFlag() const { return flag_; }
    std::string toString() const override;

private:
    std::string target_;
    bool flag_;
};

}  // namespace vtl
