#pragma once
#include <string>

#include "vtl/Event.h"

// A notification asking the host to quit the client.
class QuitEvent : public vtl::Event {
public:
    QuitEvent(bool autorestart, bool autologon)
        : vtl::Event(Notification, 1, nullptr, Quit, nullptr),
          autorestart_(autorestart),
          autologon_(autologon) {}

    bool getAutorestart() const { return autorestart_; }
    bool getAutologon() const { return autologon_; }
    std::string toString() const override;

private:
    bool autorestart_;
    bool autologon_;
};

// Posts a quit event (neither restart nor log on again) to the host's event
// dispatcher; dropped when the host has none.
void postQuitEvent();
