#pragma once
// The tables of the state machines: one message in one state, what it gives,
// where the client goes, what it sends and what it logs. Every client
// fixture checks its cases with the one body below.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "vtl/Message.h"

// A case's message: its text form, or a builder for a message whose text
// form would be long (a whole deal).
class CaseMessage {
public:
    using Maker = std::function<vtl::MessagePtr()>;

    CaseMessage(const char* text) : text_(text) {}
    CaseMessage(Maker maker) : maker_(std::move(maker)) {}

    vtl::MessagePtr make() const {
        if (maker_) return maker_();
        std::string error;
        vtl::MessagePtr parsed = vtl::Message::fromString(text_, error);
        EXPECT_TRUE(parsed) << text_ << ": " << error;
        return parsed;
    }

private:
    std::string text_;
    Maker maker_;
};

// What a fixture's cases add to the common ones; most add nothing.
struct NoExtra {};

template <class Extra = NoExtra>
struct StateCase {
    const char* name;
    int32_t from;
    CaseMessage message;
    int match;
    int result;
    int32_t next;
    std::vector<std::string> requests;  // text forms, in order
    const char* log;                    // a piece of the log; "" checks none
    Extra extra = {};
};

template <class Extra>
void PrintTo(const StateCase<Extra>& c, std::ostream* out) {
    *out << c.name;
}

// Names parameterised cases by their name field.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

// A client fixture with the one check of its state tables. The fixture
// gives start(code), takeRequests(), client, session and log; a fixture
// whose cases carry an extra gives beforeCase(extra), run once the state is
// entered, and afterCase(extra), run after the common checks.
template <class Fixture>
class StateTable : public Fixture {
protected:
    using Fixture::Fixture;

    template <class Extra>
    void check(const StateCase<Extra>& c) {
        this->start(c.from);
        before(c.extra);
        this->takeRequests();
        this->log.clear();
        vtl::MessagePtr message = c.message.make();
        ASSERT_TRUE(message) << c.name;
        EXPECT_EQ(this->client->handleMessage(*message, c.match), c.result);
        EXPECT_EQ(this->client->getStateId(), c.next);
        EXPECT_EQ(this->session->getStateCode(), c.next);
        EXPECT_EQ(this->takeRequests(), c.requests);
        after(c.extra);
        if (*c.log) {
            EXPECT_TRUE(this->log.contains(c.log)) << this->log.text();
        }
    }

private:
    void before(const NoExtra&) {}
    void after(const NoExtra&) {}
    template <class Extra>
    void before(const Extra& extra) {
        Fixture::beforeCase(extra);
    }
    template <class Extra>
    void after(const Extra& extra) {
        Fixture::afterCase(extra);
    }
};
