/*
 * Builds a tournament client over fake host objects and gives tests the means to drive it and read
 * back what the view did. The constructor wires lobby, session record and client together,
 * attach() then connects the view, and deliver() feeds messages through the client. The take
 * functions empty the records they return, so each call gives only what came since the last.
 */
#include "TourViewFixture.h"

namespace windowstest {

bool TourTypeLobby::getTournamentType(SafePtr<vtl::TournamentState>& type, int32_t id,
                                      int32_t selector) {
    auto it = types.find({id, selector});
    // A miss clears the caller's pointer, so no earlier type survives a false result.
    type = it == types.end() ? SafePtr<vtl::TournamentState>() : it->second;
    return bool(type);
}

std::string tourViewTestStrings() {
    std::string table = viewTestStrings() + plainTestStrings({{70, 80}, {83, 84}, {320, 328}});
    table += "81\tsng %0 of %1 with %2\n";
    table += "82\tscheduled %0 of %1 with %2 on %3/%4 at %5:%6\n";
    table += "85\tseries %0 of %1 with %2\n";
    table += "329\trebuy for %1 min\n";
    table += "700\tperiod %1 rebuys %2\n";
    table += "701\trebuys %1\n";
    table += "702\tperiod %1\n";
    return table;
}

namespace {
// Runs while texts is being initialised, so textFolder must stay declared before texts.
std::string writtenTexts(TempFolder& folder, const std::string& resources) {
    if (!resources.empty()) return resources;
    folder.write("strings.txt", tourViewTestStrings());
    return folder.path();
}
}  // namespace

TourViewFixture::TourViewFixture(const std::string& resources, bool windows)
    : texts(host.folders, writtenTexts(textFolder, resources)), dialogs(windows) {
    infos.set("LobbyInfo", &lobby);
    session = fakes::makeSession(vtl::ActiveSession::TournamentSeat, kHiddenState, 7, kTourId);
    record = session->getTournamentRecord();
    record->setName(L"Cup");
    record->setSize(64);
    lobby.tournaments[kTourId] = record;
    info = lobby.getTournamentInfo(kTourId);
    info->setRecord(record);
    info->setState(tourState);
    client = new TournamentGameClient(nullptr, session.get());
    standIn(kHiddenState);
    client->syncState();
}

// Members are destroyed in reverse order, view and panels before client, so the views are detached
// while they still exist.
TourViewFixture::~TourViewFixture() {
    client->removeAllViews();
    client.reset();
}

void TourViewFixture::standIn(int32_t id) {
    client->addState(std::unique_ptr<GameState>(new fakes::TestState(*client, id)));
}

void TourViewFixture::registerStandIns() {
    view.setTableWindow(&table);
    view.setRankInfoMovie(&rank);
    view.setTitlePanel(&title);
    view.setRankPanel(&rankPanel);
}

void TourViewFixture::attach() {
    registerStandIns();
    // A failed ASSERT leaves only attach(); the calling test runs on.
    ASSERT_TRUE(client->addView(&view));
}

// Just one id is nonzero: a series gives tour 0 and series 9, the other kinds tour 500 and series
// 0.
void TourViewFixture::makeKind(TourKind kind) {
    const bool series = kind == TourKind::Series;
    record->setType(kind == TourKind::SitAndGo ? 2 : 0);
    record->setTourID(series ? 0 : kTourId);
    record->setSeriesID(series ? kSeriesId : 0);
}

SafePtr<vtl::TournamentState> TourViewFixture::addType(int32_t id, int32_t selector) {
    SafePtr<vtl::TournamentState> type(new vtl::TournamentState);
    lobby.types[{id, selector}] = type;
    return type;
}

int TourViewFixture::deliver(const std::string& text) {
    std::string error;
    vtl::MessagePtr message = vtl::Message::fromString(text, error);
    EXPECT_TRUE(message) << text << ": " << error;
    // Unparsable text fails the test without stopping it and returns -99.
    return message ? client->handleMessage(*message, 0) : -99;
}

std::vector<RecordingGlobalUI::Box> TourViewFixture::takeBoxes() {
    std::vector<RecordingGlobalUI::Box> boxes;
    boxes.swap(host.ui.boxes);
    return boxes;
}

std::vector<std::pair<std::wstring, int>> TourViewFixture::takeTitleLines() {
    std::vector<std::pair<std::wstring, int>> lines;
    lines.swap(title.lines);
    return lines;
}

std::vector<std::wstring> TourViewFixture::takeSystemLines() {
    std::vector<std::wstring> bodies;
    for (const auto& call : rank.movie.getCalls())
        if (call.name == L"showMessage" && call.arguments.size() == 4) bodies.push_back(call.arguments[3]);
    // Drops calls of other names too, so check those first.
    rank.movie.clearCalls();
    return bodies;
}

}  // namespace windowstest
