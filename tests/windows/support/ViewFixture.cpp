#include "ViewFixture.h"

#include "table/loading/ResourceWait.h"

namespace windowstest {

NoResourceWaits::NoResourceWaits() {
    setResourceWaitSleeper([](int) {});
}

NoResourceWaits::~NoResourceWaits() { setResourceWaitSleeper(nullptr); }

ViewFixture::ViewFixture(int32_t kind, int32_t state, const std::string& mahjongFolder)
    : texts(host.folders, mahjongFolder),
      session(fakes::makeSession(kind, state, 7, kind == 1 || kind == 3 ? 12 : 0)),
      client(new fakes::TestClient(nullptr, session.get(), {3, 4, 16, 33, 48, 49, 50})) {
    // The recorder joins after this call, so it misses whatever views are told during it.
    client->syncState();
    client->addView(&recorder);
}

// The views are members declared after `client` and die before it, so they must leave its list
// first.
ViewFixture::~ViewFixture() { client->removeAllViews(); }

SafePtr<SessionInfo> ViewFixture::sessionInfo(int mySeat) {
    SafePtr<SessionInfo> info(new SessionInfo);
    info->GameID = 9001;
    info->SessionID = 77;
    const wchar_t* names[] = {L"ann", L"bob", L"cy"};
    for (int seat = 0; seat < 3; ++seat) {
        PlayerInfoPtr player(new PlayerInfo);
        player->Name = names[seat];
        info->setPlayer(seat, player);
    }
    info->setMyIndex(mySeat);
    return info;
}

void ViewFixture::attach(GameClientView& attached) {
    attached.setTableWindow(&table);
    attached.setRankInfoMovie(&rank);
    attached.setSystemPanel(&systemPanel);
    attached.setTitlePanel(&titlePanel);
    // A failed assertion returns from attach() alone; the calling test runs on.
    ASSERT_TRUE(client->addView(&attached));
}

std::vector<RecordingGlobalUI::Box> ViewFixture::takeBoxes() {
    std::vector<RecordingGlobalUI::Box> boxes;
    boxes.swap(host.ui.boxes);
    return boxes;
}

std::vector<std::wstring> ViewFixture::movieCalls() const {
    std::vector<std::wstring> names;
    for (const auto& call : rank.movie.getCalls()) names.push_back(call.name);
    return names;
}

}  // namespace windowstest
