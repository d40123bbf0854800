/*
 * Builds the result window of a hand: chooses its parent, loads the frame from the layout and
 * hands the record to the panel found in it. The order matters, because the panel exists only once
 * the layout is loaded and must hold the record before createMovie sends the texts. A window
 * without a parent is registered with keepUntilUnload, and the destructor takes it off that list.
 */
#include "dialogs/result/window/QXBalanceFrame2.h"

#include <wx/icon.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/common/UnloadSweep.h"
#include "dialogs/result/window/QXBalancePanel2.h"
#include "layouts/Frame.h"
#include "session/core/GameClient.h"
#include "table/sound/SoundContext.h"
#include "vtl/SoundService.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/helpers/HostBitmaps.h"

namespace {

constexpr long kFrameStyle = wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_NO_TASKBAR;

// No client or no session counts as not seated, which leads to a window without a parent.
bool isSeated(const GameClient* client) {
    const vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    if (!session) return false;
    return session->getKind() == vtl::ActiveSession::RingSeat ||
           session->getKind() == vtl::ActiveSession::TournamentSeat;
}

void applyResultIcon(wxTopLevelWindow& frame) {
    const wxBitmap* bitmap = loadHostBitmap("logo.ico");
    // The icon is optional: without a usable bitmap the frame keeps the one it has.
    if (!bitmap || !bitmap->IsOk()) return;
    wxIcon icon;
    icon.CopyFromBitmap(*bitmap);
    frame.SetIcon(icon);
}

}  // namespace

wxWindow* resultWindowParent(QXMahjongFrame* tableFrame, GameClient* client) {
    if (!tableFrame) return nullptr;
    GameClientView* view = tableFrame->getView();
    GameClient* own = clientOfView(view);
    return isSeated(own ? own : client) ? tableFrame : nullptr;
}

QXBalanceFrame2::QXBalanceFrame2(std::unique_ptr<BalanceInfo> record, GameOverRecord* gameOver,
                                 QXMahjongFrame* tableFrame, GameClient* client)
    : QXBalanceFrameBase(gameOver), unshown_(std::move(record)) {
    wxWindow* parent = resultWindowParent(tableFrame, client);
    createFromLayout(parent);
    if (!parent) keepUntilUnload(this);
    // Null when the layout was not loaded or holds another class under this id.
    panel_ = dynamic_cast<QXBalancePanel2*>(FindWindow(wxXmlResource::GetXRCID("ID_MAHJONG_BALANCE_PANEL2")));
    Centre(wxBOTH);
    applyResultIcon(*this);
    if (!panel_) return;  // the record goes with the frame
    // unshown_ is empty from here on; it keeps the record only when no panel was found.
    panel_->setResult(std::move(unshown_));
    panel_->createMovie();
}

QXBalanceFrame2::~QXBalanceFrame2() {
    forgetAtUnload(this);
    // Stops the sounds tied to this frame while its address is still valid.
    if (vtl::SoundService* sound = getSoundService(1)) sound->stopAll(this);
}

void QXBalanceFrame2::createFromLayout(wxWindow* parent) {
    if (loadLayoutFrame(*this, parent, "ID_MAHJONG_BALANCE_FRAME2")) return;
    wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
    // The window still has to exist, so that it can be shown and closed.
    Create(parent, kFrameId, wxString(), wxDefaultPosition, frameSize(), kFrameStyle);
}

// With a movie, its "BalanceOK" call destroys the frame, so other close requests can be refused.
bool QXBalanceFrame2::canUserClose() const { return !panel_ || !panel_->getMovie(); }

