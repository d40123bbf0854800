#include "SoundContextFixture.h"

#include <wx/app.h>

#include "session/ring/RingGameClient.h"
#include "session/tournament/TournamentGameClient.h"
#include "session/observer/ObserverGameClient.h"
#include "vtl/Host.h"

namespace soundtest {

namespace {

// "3.0.0" for ".../sound/k_3_0_0.wav".
std::string keyOf(const std::wstring& path) {
    const std::string text = vtl::toAnsi(path);
    const size_t start = text.rfind("/k_");
    if (start == std::string::npos) return "?" + text;
    // The 3 is the length of "/k_" and the 4 that of ".wav": of "/k_3_0_0.wav", 12 characters, 5
    // remain, "3_0_0". A path without "/k_" comes back whole behind a "?", so that it shows up in
    // a comparison.
    std::string key = text.substr(start + 3, text.size() - start - 3 - 4);
    for (char& c : key)
        if (c == '_') c = '.';
    return key;
}

// keyOf takes this name apart again, so the two must change together.
std::string fileOf(int type, int subType, int gender) {
    return "sound/k_" + std::to_string(type) + "_" + std::to_string(subType) + "_" + std::to_string(gender) + ".wav";
}

}  // namespace

void RecordingSound::record(std::string what, wxWindow* owner) {
    // The frame has to be set before the first request, or every real owner gets the mark.
    if (owner != frame) what += " (other owner)";
    calls.push_back(what);
}

bool RecordingSound::play(const std::wstring& path, wxWindow* owner) {
    record("play " + keyOf(path), owner);
    return true;
}

bool RecordingSound::playLoop(const std::wstring& path, wxWindow* owner) {
    record("loop " + keyOf(path), owner);
    return true;
}

void RecordingSound::stop(const std::wstring& path, wxWindow* owner) { record("stop " + keyOf(path), owner); }

void RecordingSound::stopAll(wxWindow* owner) { record("stop all", owner); }

void RecordingSound::setSoundList(const std::vector<std::wstring>& paths, wxWindow* owner) {
    std::string list = "list";
    for (const std::wstring& p : paths) list += " " + keyOf(p);
    record(list, owner);
}

void RecordingSound::onOwnerActivated(wxWindow* owner) { record("activated", owner); }

void RecordingSound::onOwnerDeactivated(wxWindow* owner) { record("deactivated", owner); }

std::vector<std::string> RecordingSound::take() {
    std::vector<std::string> out;
    // The swap empties the record, so each take() gives just the calls since the one before.
    out.swap(calls);
    return out;
}

// The old manager is fetched before the body installs this one; in the other order previous_ would
// be this object, and getService would call itself without end.
SoundServices::SoundServices() : previous_(vtl::invokeAs<vtl::ServiceManager>(vtl::kServiceManager)) {
    vtl::installHostObject(vtl::kServiceManager, this);
}

SoundServices::~SoundServices() { vtl::installHostObject(vtl::kServiceManager, previous_); }

vtl::Service* SoundServices::getService(const std::string& name, int flag) {
    // With withSound off the answer is null at once; the previous manager is not asked for a sound
    // service.
    if (name == "SoundService") return withSound ? &sound : nullptr;
    return previous_ ? previous_->getService(name, flag) : nullptr;
}

SoundContextFixture::SoundContextFixture() {
    writeSounds();
    frame = new wxFrame(nullptr, wxID_ANY, "table");
    services.sound.frame = frame;
    view.frame = frame;
    makeContext();
}

SoundContextFixture::~SoundContextFixture() {
    // The client may still hold the view, so it lets go first; then the view forgets the context
    // before that is deleted, since updates pass through this pointer.
    if (client) client->removeView(&view);
    view.context = nullptr;
    context.reset();
    client.reset();
    frame->Destroy();
    // wxWidgets only schedules a top-level window for deletion in Destroy(); handling the pending
    // events deletes it now.
    wxAppConsole::GetInstance()->ProcessPendingEvents();
}

void SoundContextFixture::writeSounds(bool withList) {
    std::vector<Entry> entries;
    auto add = [&entries](int type, int subType, int gender) {
        entries.push_back({fileOf(type, subType, gender),
                           "Type=\"" + std::to_string(type) + "\" SubType=\"" + std::to_string(subType) +
                               "\" Gender=\"" + (gender == 0 ? "Common" : gender == 1 ? "Male" : "Female") + "\""});
    };
    for (int gender : {1, 2}) {
        for (int kind = 0; kind < 34; ++kind)
            if (kind != 5 || gender != 2) add(0, kind, gender);
        for (int sub = 0; sub <= 6; ++sub) add(1, sub, gender);
        add(4, 10, gender);
    }
    for (int sub = 7; sub <= 10; ++sub) add(1, sub, 0);
    for (int sub : {0, 2, 3, 4, 5, 6, 7, 8, 9}) add(4, sub, 0);
    for (int sub = 0; sub <= 7; ++sub) add(5, sub, 0);
    if (withList) {
        // SubType 1 is written before 0 because the list keeps the order of the description: 3.1.0
        // comes first, and a list sorted by number would be noticed.
        add(3, 1, 0);
        add(3, 0, 0);
    }
    writeDescription(dir, entries);
    sounds = loadSounds(dir.path());
}

void SoundContextFixture::makeContext() {
    // The view has no context until the new one is complete, so an update sent meanwhile goes
    // nowhere.
    view.context = nullptr;
    context.reset();
    context.reset(new SoundContext(&view, *sounds));
    view.context = context.get();
}

void SoundContextFixture::dealRound() {
    info = new SessionInfo;
    info->setMyIndex(0);
    for (int seat : {0, 1, 3}) {
        PlayerInfoPtr player(new PlayerInfo);
        player->Name = L"p" + std::to_wstring(seat);
        player->Gender = seat == 3 ? 7 : seat;
        info->setPlayer(seat, player);
    }
    owner.session = info;
    model = GameModel::fromMessage(*testing_round::standardDeal().message(), &owner);
    // ASSERT_TRUE returns from this function only: the view then gets neither model nor info, and
    // the calling test runs on.
    ASSERT_TRUE(model);
    view.model = model.get();
    view.info = info.get();
}

void SoundContextFixture::makeClient(int32_t kind, int32_t stateCode) {
    if (client) client->removeView(&view);
    client.reset();
    session = fakes::makeSession(kind, stateCode, 7, 500);
    switch (kind) {
    case vtl::ActiveSession::RingSeat:
        client = new RingGameClient(nullptr, session.get());
        break;
    case vtl::ActiveSession::TournamentSeat:
        client = new TournamentGameClient(nullptr, session.get());
        break;
    case vtl::ActiveSession::RingObserver:
        client = new RingObserverClient(nullptr, session.get());
        break;
    default:
        client = new TournamentObserverClient(nullptr, session.get());
        break;
    }
    client->syncState();
    // This sets only the pointer that getGameClient() returns; a test that wants the client's
    // updates passed on must also add the view to it.
    view.client = client.get();
}

// Needs dealRound() first, as the model is null until then. The context is updated directly, so no
// client is needed.
void SoundContextFixture::act(int seat, int code, uint16_t tile) {
    model->addAction(PlayerActionPtr(new StandInAction(seat, code, tile)));
    context->update(GM_UPDATE_STEP);
}

}  // namespace soundtest
