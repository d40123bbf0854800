// A stand-in module for trying the development host: like the real module it
// registers its factory under "mahjong" from a load-time object. Its instance
// answers a ping (0x0F01) with a pong (0x0F02) carrying the same field 0, a
// delay request (0x0F03, field 0 = milliseconds) with 0x0F04 once that many
// milliseconds have passed on the host's timers, and a question (0x0F05,
// field 0 = the seconds of its time-out, -1 none) with a two-button message
// box whose answer it sends back (0x0F06, field 0 = the answer).
// A table (0x0F07) opens, with windows, a table frame of its own (field 0 = 1:
// a frame that hides instead of closing), and loads the movie "action.swf"
// once, windows or not; the movie's "press" calls are sent to the server
// (0x0F08, field 0 = the call's name, field 1 = its first argument), every
// other call is left unhandled.
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "vtl/ConnectionManager.h"
#include "vtl/FlashContainer.h"
#include "vtl/GlobalUI.h"
#include "vtl/Host.h"
#include "vtl/InfoManager.h"
#include "vtl/Log.h"
#include "vtl/MessageService.h"
#include "vtl/ModuleRegistry.h"
#include "vtl/NetInfo.h"
#include "vtl/StartupInfo.h"
#include "vtl/Timer.h"

namespace {

constexpr int16_t kPing = 0x0F01;
constexpr int16_t kPong = 0x0F02;
constexpr int16_t kDelay = 0x0F03;
constexpr int16_t kDelayed = 0x0F04;
constexpr int16_t kQuestion = 0x0F05;
constexpr int16_t kAnswer = 0x0F06;
constexpr int16_t kTable = 0x0F07;
constexpr int16_t kMoviePress = 0x0F08;

// What the table window paints: a colour nothing else on the screen has.
const wxColour kTableColour(200, 40, 40);
constexpr int kFrameWidth = 400, kFrameHeight = 300;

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

bool withWindows() {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    auto* startup = infos ? infos->getInfoAs<vtl::StartupInfo>("StartupInfo", 1) : nullptr;
    return startup && startup->getFrameViewCount() > 0;
}

// Frame n stands at (100 n, 50 n): each lies partly over the one before.
wxFrame* openTableFrame(int n, bool stubborn) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "test table " + std::to_string(n + 1),
                              wxPoint(100 * n, 50 * n), wxSize(kFrameWidth, kFrameHeight));
    auto* table = new wxWindow(frame, XRCID("ID_MAHJONG_VIEW"), wxPoint(0, 0),
                               wxSize(kFrameWidth, kFrameHeight));
    table->Bind(wxEVT_PAINT, [table](wxPaintEvent&) {
        wxPaintDC dc(table);
        dc.SetBrush(wxBrush(kTableColour));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(wxPoint(0, 0), table->GetClientSize());
    });
    if (stubborn) frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent&) { frame->Hide(); });
    frame->Show();
    return frame;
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

    ~TestModule() override {
        if (movie_) movie_->SetCallHandler(nullptr, nullptr);
        // The host closes the windows before the module goes; what is left
        // goes with the module whose code draws it.
        for (auto& frame : frames_)
            if (frame && !(wxAppConsole::GetInstance() && wxAppConsole::GetInstance()->IsScheduledForDestruction(frame.get())))
                delete frame.get();
    }

    int handleEvent(vtl::Event* event) override {
        const vtl::Message* message = event ? event->getMessage() : nullptr;
        if (!event || event->getType() != vtl::Event::ServerMessage || !message) {
            VTL_LOG(vtl::kLogInfo) << "Test module: " << (event ? event->toString() : std::string("no event"));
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
        if (message->getType() == kTable) return openTable(*message);
        return 2;
    }

private:
    int openTable(const vtl::Message& message) {
        if (withWindows())
            frames_.emplace_back(
                openTableFrame(static_cast<int>(frames_.size()), message.getUInt8(0) == 1));
        if (!movie_) {
            movie_.reset(vtl::CreateContainer());
            movie_->LoadMovie(L"movies/action.swf");
            movie_->SetCallHandler(this, &TestModule::onMovieCall);
        }
        return 1;
    }

    static bool onMovieCall(void*, vtl::FlashCall* call) {
        if (call->name != L"press") return false;
        vtl::Message cause(kMoviePress);
        SafePtr<vtl::Message> request = makeRequest(kMoviePress, cause);
        if (!request) return false;
        request->setWString(0, call->name);
        request->setWString(1, call->arguments.empty() ? std::wstring() : call->arguments[0]);
        sendToServer(request.get());
        return true;
    }

    std::vector<wxWeakRef<wxFrame>> frames_;
    std::unique_ptr<vtl::IFlashContainer> movie_;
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
