// A stand-in module for trying the development host: like the real module it
// registers its factory under "mahjong" from a load-time object. Its instance
// answers a ping (0x0F01) with a pong (0x0F02) carrying the same field 0, a
// delay request (0x0F03, field 0 = milliseconds) with 0x0F04 once that many
// milliseconds have passed on the host's timers, and a question (0x0F05,
// field 0 = the seconds of its time-out, -1 none) with a two-button message
// box whose answer it sends back (0x0F06, field 0 = the answer).
#include "vtl/ConnectionManager.h"
#include "vtl/GlobalUI.h"
#include "vtl/Host.h"
#include "vtl/InfoManager.h"
#include "vtl/Log.h"
#include "vtl/MessageService.h"
#include "vtl/ModuleRegistry.h"
#include "vtl/NetInfo.h"
#include "vtl/Timer.h"

namespace {

constexpr int16_t kPing = 0x0F01;
constexpr int16_t kPong = 0x0F02;
constexpr int16_t kDelay = 0x0F03;
constexpr int16_t kDelayed = 0x0F04;
constexpr int16_t kQuestion = 0x0F05;
constexpr int16_t kAnswer = 0x0F06;

// A request of that type for the session and game of `cause`; null when the
// host makes no messages.
SafePtr<vtl::Message> makeRequest(int16_t type, const vtl::Message& cause) {
    auto* services = vtl::invokeAs<vtl::ServiceManager>(vtl::kServiceManager);
    auto* messages =
        services ? services->getServiceAs<vtl::MessageService>("MessageService", 1) : nullptr;
    SafePtr<vtl::Message> request = messages ? messages->createMessage(type) : nullptr;
    if (request) {
        request->setSessionID(cause.getSessionID());
        request->setGameID(cause.getGameID());
    }
    return request;
}

void sendToServer(vtl::Message* request) {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    auto* net = infos ? infos->getInfoAs<vtl::NetInfo>("NetInfo", 1) : nullptr;
    auto* connections = vtl::invokeAs<vtl::ConnectionManager>(vtl::kConnectionManager);
    if (!net || !connections) return;
    connections->getConnection()->send(request, net->getServerAddress());
}

// Sends the box's answer back to the server.
class AnswerToServer : public vtl::MessageBoxCallback {
public:
    explicit AnswerToServer(const vtl::Message& question) : question_(new vtl::Message(question)) {}
    void onResult(int answer) override {
        SafePtr<vtl::Message> reply = makeRequest(kAnswer, *question_);
        if (!reply) return;
        reply->setInt32(0, answer);
        sendToServer(reply.get());
    }

private:
    SafePtr<vtl::Message> question_;
};

bool ask(const vtl::Message& question) {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    auto* ui = infos ? infos->getInfoAs<vtl::GlobalUI>("GlobalUI", 1) : nullptr;
    if (!ui) return false;
    const int32_t seconds = question.getInt32(0);
    ui->showMessageBox(nullptr, L"Go on?", L"test module", 3, seconds, seconds < 0,
                       new AnswerToServer(question));
    return true;
}

class TestModule : public vtl::Module {
public:
    TestModule() {
        timer_.setHandler([this](vtl::Timer&) {
            if (!delayed_) return;
            sendToServer(delayed_.get());
            delayed_.reset();
        });
    }

    int handleEvent(vtl::Event* event) override {
        const vtl::Message* message = event ? event->getMessage() : nullptr;
        if (!event || event->getType() != vtl::Event::ServerMessage || !message) {
            vtl::Log(7) << "Test module: " << (event ? event->toString() : std::string("no event"));
            return 0;
        }
        if (message->getType() == kPing) {
            SafePtr<vtl::Message> pong = makeRequest(kPong, *message);
            if (!pong) return 4;
            pong->setUInt32(0, message->getUInt32(0));
            sendToServer(pong.get());
            return 1;
        }
        if (message->getType() == kDelay) {
            delayed_ = makeRequest(kDelayed, *message);
            if (!delayed_) return 4;
            timer_.start(static_cast<int>(message->getUInt32(0)), true);
            return 1;
        }
        if (message->getType() == kQuestion) return ask(*message) ? 1 : 4;
        return 2;
    }

private:
    vtl::Timer timer_;
    SafePtr<vtl::Message> delayed_;
};

class TestModuleFactory : public vtl::ModuleFactory {
public:
    SafePtr<vtl::Module> createModule() override { return SafePtr<vtl::Module>(new TestModule); }
    std::string getName() const override { return "mahjong"; }
    int getFlag() const override { return 1; }
    std::string getDescription() const override { return "test module of the development host"; }
};

// Registers at load, unregisters at unload, as the real module does.
struct Registration {
    Registration() {
        if (auto* registry = vtl::invokeAs<vtl::ModuleRegistry>(vtl::kModuleRegistry)) {
            factory = new TestModuleFactory;
            registry->registerFactory(factory.get(), "mahjong");
        }
    }
    ~Registration() {
        auto* registry = vtl::invokeAs<vtl::ModuleRegistry>(vtl::kModuleRegistry);
        if (registry && factory) registry->unregisterFactory(factory.get());
    }
    SafePtr<TestModuleFactory> factory;
} g_registration;

}  // namespace
