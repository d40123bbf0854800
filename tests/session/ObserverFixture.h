#pragma once
// An observer's client of a ring table or a tournament table on the fake
// host and a manual clock, with every state real.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/round_fixture.h"
#include "FakeHost.h"
#include "InPlayFixture.h"
#include "StateCase.h"
#include "TestClients.h"
#include "session/observer/ObserverGameClient.h"
#include "session/core/StateIds.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

class ObserverFixture : public ::testing::Test {
public:
    // "deal": a deal at the opening; "late deal": a deal in mid-round; else
    // the text form of a message.
    static vtl::MessagePtr messageOf(const std::string& text) {
        if (text == "deal" || text == "late deal") {
            testing_round::DealSpec deal = testing_round::standardDeal();
            if (text == "late deal") deal.ats = 1;
            return InPlayFixture::dealMessage(deal, 0);
        }
        return InPlayFixture::parse(text);
    }

    static std::string observe(int count) {
        return "0x00C8 0:i32=1 1:i64=3000 2:i32=" + std::to_string(count);
    }
    static std::string stop(int origin) {
        return "0x00C8 0:i32=2 1:i64=3000 2:i32=" + std::to_string(origin);
    }

protected:
    static constexpr int64_t kSessionID = 3000;
    static constexpr int32_t kTourID = 500;

    explicit ObserverFixture(int32_t kind = vtl::ActiveSession::RingObserver)
        : session(fakes::makeSession(kind, STATE_REQUEST_OBSERVE, 7,
                                     kind == vtl::ActiveSession::TournamentObserver ? kTourID : 0)) {
        session->setSessionID(kSessionID);
        session->getGameTypeRecord()->setObserveServerAddress(L"ring-observe");
        if (session->getTournamentRecord())
            session->getTournamentRecord()->setObserveServerAddress(L"tour-observe");
    }

    ~ObserverFixture() override { drop(); }

    void drop() {
        if (client) client->removeAllViews();
        client.reset();
    }

    // Makes the client with its session in that state code and enters it; the
    // requests of the entry are dropped unless `keepRequests`.
    void start(int32_t code, bool keepRequests = false) {
        drop();
        session->setStateCode(code);
        if (session->getKind() == vtl::ActiveSession::TournamentObserver)
            client = new TournamentObserverClient(nullptr, session.get());
        else
            client = new RingObserverClient(nullptr, session.get());
        client->addView(&actions);
        client->syncState();
        if (!keepRequests) takeRequests();
    }

    int deliver(const std::string& text, int match = 0) {
        vtl::MessagePtr message = messageOf(text);
        return message ? client->handleMessage(*message, match) : -99;
    }

    std::vector<std::string> takeRequests() {
        std::vector<std::string> texts;
        for (const auto& sent : host.connections.connection.sent) {
            texts.push_back(sent.message->toString());
            addresses.push_back(std::string(sent.address.begin(), sent.address.end()));
        }
        host.connections.connection.sent.clear();
        return texts;
    }

    fakes::FakeHost host;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<ObserverGameClient> client;
    ActionRecorder actions;
    std::vector<std::string> addresses;
};
