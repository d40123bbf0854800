/*
 * Drives two tournament displays, one per builder slot, from the client's current state. The
 * notice line is event driven: a dirty flag with a notice behind it restarts a kept animation, and
 * builds in between just keep the line visible while that runs. The information panel is worked
 * out afresh at each build from the table facts, and a build that finds no figures does not show
 * it.
 */
#include "table/builders/TourDisplaysBuilder.h"

#include "model/UpdateFlags.h"
#include "scene/Keyframes.h"
#include "session/core/ModuleText.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/TableClientView.h"
#include "table/builders/KeptObjects.h"
#include "table/builders/TableFacts.h"
#include "table/widgets/TournamentChecks.h"
#include "table/widgets/tblTourAction.h"
#include "vtl/ActiveSession.h"
#include "vtl/TournamentInfo.h"

namespace {

constexpr int32_t kUnknownText = 433;
// The stage names of the tournament information.
constexpr int32_t kFinalTableText = 505;
constexpr int32_t kStatusFiftyText = 506;
constexpr int32_t kStageTexts[] = {0, 508, 507, 509};
// The status byte assumed while the tournament has no state record.
constexpr uint8_t kNoStateStatus = 0x37;

// The tests run in order of precedence: the final table beats status 50, which beats the stage
// number. Stages 1, 2 and 3 give texts 508, 507 and 509. Entry 0 of the table is a filler, and the
// range check keeps any other stage from indexing the table, so it yields an empty text.
std::wstring stageText(const TournamentStatus& status, uint8_t statusByte) {
    if (status.finalTable) return moduleText(kFinalTableText);
    if (statusByte == 50) return moduleText(kStatusFiftyText);
    if (status.stage >= 1 && status.stage <= 3) return moduleText(kStageTexts[status.stage]);
    return std::wstring();
}

}  // namespace

TourDisplaysBuilder::~TourDisplaysBuilder() {
    if (rise_) rise_->clear(true);
}

void TourDisplaysBuilder::build(BuilderSlot slot) {
    if (slot == BuilderSlot::TourAction) buildTourAction();
    else if (slot == BuilderSlot::TourInfo) buildTourInfo();
}

void TourDisplaysBuilder::buildTourAction() {
    // The line is made before the animation, so a running animation implies a line to show.
    if (rise_ && rise_->isRunning()) line_->setVisible(true);
    TableClientView* client = clientView();
    if (!client || !(client->getDirtyFlags() & UPDATE_TOUR_NOTICE)) return;
    const TableFacts facts = readTableFacts(client);
    if (!facts.tournament || !facts.tournament->getTourAction()) return;
    if (!rise_) {
        keep(view(), line_);
        rise_ = std::make_unique<tblAnimation>(kNoticeMs);
        view().addAnimation(rise_.get());
    }
    // Drops the previous notice's keyframes, so a notice that arrives in mid-rise starts over from
    // offset 0.
    rise_->clear(true);
    line_->makeActionText(*facts.tournament->getTourAction(), &facts.tournament->getStatus(),
                          client->getSessionInfo());
    auto* keys = new tblPositionKeyframes;  // the animation's, deleted by its clear
    keys->keys[0] = {0, 0, 0.0f};
    // The offset is 0 at the start, -90 at 5000 ms and still -90 at 15000 ms: 5 seconds of rising,
    // then 10 of standing.
    keys->keys[kRiseMs] = {0, -kRise, 0.0f};
    keys->keys[kNoticeMs] = {0, -kRise, 0.0f};
    keys->addObject(line_);
    rise_->addListener(keys);
    line_->setVisible(true);
    rise_->start();
}

bool TourDisplaysBuilder::tourInfoFigures(const TableFacts& facts, PanelFigures& figures) {
    // An existing game model rules the panel out, even inside a tournament.
    if (!facts.tournament || facts.model) return false;
    const vtl::TournamentInfoModel* info = facts.tournament->getTournamentInfo().get();
    const vtl::TournamentRecord* record = info ? info->getRecord().get() : nullptr;
    const vtl::TournamentState* state = info ? info->getState().get() : nullptr;
    // 0x37 is 55, so a tournament without a state record can't get the status-50 text.
    const uint8_t statusByte = state ? state->getStage() : kNoStateStatus;
    const TournamentStatus& status = facts.tournament->getStatus();
    if (!showsTournamentInfo(state != nullptr, statusByte, status)) return false;
    figures.first = record ? record->getName() : moduleText(kUnknownText);
    figures.second = stageText(status, statusByte);
    figures.firstNumber = state ? state->getValue() : -1;
    figures.secondNumber = facts.session ? facts.session->getStanding() : 0;
    return true;
}

void TourDisplaysBuilder::buildTourInfo() {
    PanelFigures figures;
    if (!tourInfoFigures(readTableFacts(clientView()), figures)) return;
    showFigures(view(), info_, figures);
}
