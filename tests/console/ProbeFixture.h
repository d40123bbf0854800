#pragma once
// A probe series on the fake host and a manual clock: replies built with the
// times the test chooses, and the requests the series sent.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "console/RandomSource.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"
#include "vtl/Message.h"
#include "vtl/Text.h"
#include "vtl/Time.h"

// Answers the values the test lists (then 1), and writes down every seed.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<uint32_t> values, std::vector<uint32_t>* seeds = nullptr)
        : values_(std::move(values)), seeds_(seeds) {}
    void seed(uint32_t value) override {
        if (seeds_) seeds_->push_back(value);
    }
    uint32_t next() override {
        if (values_.empty()) return 1;
        const uint32_t value = values_.front();
        values_.pop_front();
        return value;
    }

private:
    std::deque<uint32_t> values_;
    std::vector<uint32_t>* seeds_;
};

class ProbeFixture : public ::testing::Test {
protected:
    static vtl::MessagePtr reply(int32_t sequence, int64_t serverMs) {
        vtl::MessagePtr message(new vtl::Message(0xEC));
        message->setInt32(0, sequence);
        message->setInt64(1, serverMs);
        return message;
    }
    static vtl::MessagePtr plain(int16_t type) { return vtl::MessagePtr(new vtl::Message(type)); }
    int64_t now() const { return vtl::Time::now().getMilliseconds(); }
    void setConfig(const std::string& key, const std::wstring& value) { host.infos.config.strings[key] = value; }

    // The requests sent so far (text forms, with where each went); the list
    // is cleared.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> texts;
        auto& sent = host.connections.connection.sent;
        for (const auto& request : sent) {
            texts.push_back(request.message->toString());
            addresses.push_back(vtl::toAnsi(request.address));
        }
        sent.clear();
        return texts;
    }
    // The last request sent, which must be there.
    vtl::Message& lastSent() { return *host.connections.connection.sent.back().message; }

    fakes::FakeHost host;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    std::vector<std::string> addresses;
};
