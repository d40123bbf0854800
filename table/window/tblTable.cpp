/*
 * Composes the table's picture in memory and copies the changed parts to the window. The window
 * starts frames from its timer, from a call posted by invalidate and from paint events; all go
 * through composeFrame, and present then copies from the composition layer. Changed rectangles
 * gather in unpresented_ until a frame has put them on the window, so what is composed during a
 * paint or while the window is hidden is not lost. init has to come first: without a view and a
 * renderer no frame is composed.
 */
#include "table/window/tblTable.h"

#include <string>

#include <wx/dcclient.h>
#include <wx/region.h>
#include <wx/settings.h>

#include "model/ChatAction.h"
#include "scene/GDIRenderer.h"
#include "scene/RenderDriver.h"
#include "scene/RenderSystem.h"
#include "scene/Renderer.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/ModuleText.h"
#include "table/TableClientView.h"
#include "table/bridge/MovieCall.h"
#include "table/builders/TableBuilders.h"
#include "table/view/tlbView.h"
#include "table/window/FrameCheck.h"
#include "table/window/MouseHelper.h"
#include "vtl/ChangeCover.h"
#include "vtl/ConfigInfo.h"
#include "vtl/FlashContainer.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/UserInfo.h"

wxIMPLEMENT_CLASS(tblTable, wxWindow);

wxBEGIN_EVENT_TABLE(tblTable, wxWindow)
    EVT_SIZE(tblTable::OnSize)
    EVT_LEFT_DOWN(tblTable::OnMouse)
    EVT_LEFT_UP(tblTable::OnMouse)
    EVT_MOTION(tblTable::OnMouse)
    EVT_LEAVE_WINDOW(tblTable::OnLeaveWindow)
    EVT_PAINT(tblTable::OnPaint)
    EVT_ERASE_BACKGROUND(tblTable::OnEraseBackground)
    EVT_SET_CURSOR(tblTable::OnSetCursor)
wxEND_EVENT_TABLE()

namespace {

constexpr int kFrameStep = 30;

vtl::PlayerRect tableArea() { return {0, 0, tblTable::kWidth, tblTable::kHeight}; }

// The movies and the renderer use different rectangle types: a frame's changes go to the renderer
// through this and come back through addChanges.
DirtySet toDirtySet(const vtl::ChangeSet& changed) {
    DirtySet dirty;
    for (const vtl::PlayerRect& r : changed) dirty.insert({r.left, r.top, r.right, r.bottom});
    return dirty;
}

void addChanges(vtl::ChangeSet& changed, const DirtySet& dirty) {
    for (const ItemRect& r : dirty) changed.insert({r.left, r.top, r.right, r.bottom});
}

void addChanges(wxRegion& region, const vtl::ChangeSet& changed) {
    // Right and bottom are exclusive, so the width is right - left; rectangles without area are
    // left out.
    for (const vtl::PlayerRect& r : changed)
        if (r.right > r.left && r.bottom > r.top) region.Union(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

tblTable::tblTable(wxWindow* parent, int id)
    : mouse_(new MouseHelper),
      frameTimer_([this](vtl::Timer&) { onFrameTimer(); }, kFrameTimerId),
      lastTick_(vtl::Time::now()) {
    // Never erased: every pixel comes from the composed layers.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The base class was built by its default constructor, so the window itself comes into being
    // only here, after its background style is set.
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "GLCanvas");
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

tblTable::~tblTable() {
    // Stopped before anything is released, so that no tick works on members that are already gone.
    frameTimer_.stop();
    VTL_LOG(vtl::kLogInfo) << "Deleting tlbTable " << static_cast<const void*>(this);
    if (tableView_) {
        VTL_LOG(vtl::kLogInfo) << "Deleting tlbView " << static_cast<const void*>(tableView_.get());
        tableView_.reset();
        VTL_LOG(vtl::kLogInfo) << "Deleting tlbView OK.";
    }
    if (mouse_) {
        VTL_LOG(vtl::kLogInfo) << "Deleting mouseHelper " << static_cast<const void*>(mouse_.get());
        mouse_.reset();
        VTL_LOG(vtl::kLogInfo) << "Deleting mouseHelper OK.";
    }
    // The render system made the renderer and has to destroy it; the pointer here owns nothing.
    if (renderer_) getRenderSystem()->destroyRenderer(renderer_);
    renderer_ = nullptr;
    background_.reset();
    foreground_.reset();
    // The layers go last, after the renderer and the movies that draw into them.
    releaseLayer(composition_);
    releaseLayer(backgroundLayer_);
    releaseLayer(scene_);
    VTL_LOG(vtl::kLogInfo) << "Deleting tlbTable OK.";
}

void tblTable::init(TableClientView* view) {
    if (!view || view_) {
        VTL_LOG(vtl::kLogError) << "The table window is initialised once, with a view";
        return;
    }
    view_ = view;
    tableView_ = std::make_unique<tlbView>(view);
    installTableBuilders(*tableView_);
    view->setTableWindow(this);

    const wxSize size(kWidth, kHeight);
    if (wxWindow* parent = GetParent()) parent->SetSize(size);
    SetSize(size);
    SetClientSize(size);

    createMovies();
    // Decided once for each window: a sink installed after this point leaves this window
    // unchecked.
    if (isFrameCheckOn()) check_ = std::make_unique<TableFrameCheck>(this, kWidth, kHeight, excludedArea());

    renderer_ = getRenderSystem()->createRenderer(this);
    mouse_->setTableView(tableView_.get());
    // Started last, when the view, the movies and the renderer are in place for the first tick.
    frameTimer_.start(frameInterval_, false);
}

void tblTable::createMovies() {
    SafePtr<vtl::ModuleResource> resource = requireMahjongResource();
    // Both movies are made or neither. After either return here the scene is still rebuilt, but
    // composeFrame composes no layers and present copies nothing.
    if (!resource) return;
    vtl::ConfigInfo* config = hostConfigInfo();
    if (config && config->getBool("DisableFlash", false)) return;

    const vtl::PlayerRect area = tableArea();
    background_.reset(vtl::CreateContainer());
    background_->CreateWindowlessPlayer(this, &area, 0);
    background_->SetPlayerRect(&area);
    background_->LoadMovie(resource->getFilePath(L"background.swf"));
    foreground_.reset(vtl::CreateContainer());
    foreground_->CreateWindowlessPlayer(this, &area, 1);
    foreground_->SetPlayerRect(&area);
    foreground_->LoadMovie(resource->getFilePath(L"action.swf"));

    callMovie(foreground_.get(), L"setRingGameSwf", {resource->getFilePath(L"ringgame.swf")});
    // Needs the foreground movie, which receives the values.
    sendUserInfo();
}

void tblTable::sendUserInfo() {
    GameClient* client = view_->getGameClient();
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    // Whatever is missing on the way is sent as 0 or an empty nickname, so the movie gets its
    // three values in any case.
    SafePtr<vtl::GameTypeRecord> gameType = session ? session->getGameTypeRecord() : SafePtr<vtl::GameTypeRecord>();
    vtl::UserInfo* user = hostUserInfo();
    callMovie(foreground_.get(), L"setUserInfo",
              {std::to_wstring(gameType ? gameType->getMovieUserValue() : 0),
               std::to_wstring(user ? user->getUserId() : 0), user ? user->getNickname() : std::wstring()});
}

void tblTable::invalidate() {
    dirty_ = true;
    // The rebuilt frame goes on the window by itself, only where it changed:
    // a repaint of the window would copy the whole picture for every change.
    postFrame();
}

void tblTable::postFrame() {
    if (framePosted_) return;
    framePosted_ = true;
    // Pending calls go with the window: none runs after it is destroyed.
    CallAfter([this] {
        // Cleared before drawing, so that an invalidate during this frame can post the next one.
        framePosted_ = false;
        // A paint or a timer tick may have done the work since the call was posted.
        if (!dirty_ && unpresented_.empty()) return;
        drawOnWindow();
        checkFrame();
    });
}

void tblTable::showChat(const ChatAction& action, GameClient*) {
    if (background_ && tableView_) tableView_->showChat(action.getOrigin(), action.getText());
}

// Paints and timer ticks share lastTick_, so time is counted once: a tick at 0 ms, a paint at 20
// and a tick at 30 advance the scene by 20 and then by 10.
bool tblTable::tickAnimations() {
    const vtl::Time now = vtl::Time::now();
    // A clock set back must not run the animations backwards.
    const int64_t elapsed = std::max<int64_t>(0, (now - lastTick_).getMilliseconds());
    lastTick_ = now;
    if (renderer_) getRenderSystem()->setCurrentRenderer(renderer_);
    return tableView_ && tableView_->animate(static_cast<int>(elapsed));
}

void tblTable::renderFrame(wxDC& target) {
    composeFrame(false, &target);
    present(target, coverOf(unpresented_));
    unpresented_.clear();
}

void tblTable::drawOnWindow() {
    composeFrame(false, nullptr);
    // Kept while the window is not on the screen: it gets its whole picture
    // when it is shown again.
    if (unpresented_.empty() || !IsShownOnScreen()) return;
    wxClientDC dc(this);
    present(dc, coverOf(unpresented_));
    unpresented_.clear();
}

void tblTable::composeFrame(bool hidden, const wxDC* target) {
    if (!view_ || !renderer_) return;
    getRenderSystem()->setCurrentRenderer(renderer_);
    renderer_->beginFrame();
    // Remembered for composeLayers, which leaves the background movie out of a rebuilding frame.
    const bool dirty = dirty_;
    if (dirty) {
        // Whatever the rebuild does not show again stays hidden, whichever
        // frame rebuilds.
        if (!hidden) tableView_->prePaint();
        tableView_->rebuild();
    } else {
        tableView_->update();
    }
    const bool firstFrame = makeLayer(composition_, target);
    makeLayer(backgroundLayer_, target);
    // Filled only when the layer is made; later frames draw their changes over what it already
    // holds.
    if (makeLayer(scene_, target)) {
        scene_.dc->SetBrush(wxBrush(wxColour(kSceneRed, kSceneGreen, kSceneBlue)));
        scene_.dc->DrawRectangle(0, 0, kWidth, kHeight);
    }
    if (background_ && foreground_) composeLayers(dirty, firstFrame);
    renderer_->endFrame();
    if (dirty_) {
        view_->clearDirty();
        dirty_ = false;
    }
}

void tblTable::composeLayers(bool dirty, bool firstFrame) {
    // The background movie is drawn in clean frames only; the first frame
    // draws it always, so that the scene never lies over an empty layer.
    const bool skipBackground = (timerFrame_ || dirty) && !firstFrame;
    // One set of changes travels up through the layers: the background movie reports into it, the
    // renderer gets it as dirtySet and its result is merged back, and the foreground movie
    // receives the sum.
    vtl::ChangeSet changed;
    const int64_t t0 = vtl::Timer::getTicks();
    if (!skipBackground) background_->DrawFrame(backgroundLayer_.dc.get(), nullptr, &changed);
    const int64_t t1 = vtl::Timer::getTicks();
    // The scene is rendered in every frame, whatever the background did: the
    // renderer draws only what changed below it or in the scene itself, and
    // nothing when nothing did.
    DirtySet dirtySet = toDirtySet(changed);
    renderer_->renderFrame(*scene_.dc, backgroundLayer_.dc.get(), dirtySet);
    addChanges(changed, dirtySet);
    const int64_t t2 = vtl::Timer::getTicks();
    foreground_->DrawFrame(composition_.dc.get(), scene_.dc.get(), &changed);
    const int64_t t3 = vtl::Timer::getTicks();
    // Added rather than assigned: earlier frames may have left changes that are not on the window
    // yet.
    unpresented_.insert(changed.begin(), changed.end());
    VTL_LOG(vtl::kLogInfo) << "background flash render time: " << (t1 - t0) << " c++ render time: " << (t2 - t1)
                           << "foreground render time: " << (t3 - t2);
}

wxRegion tblTable::coverOf(const vtl::ChangeSet& changed) {
    // The composed picture is whole everywhere: copying a little more than
    // what changed, in a few pieces, costs less than many small copies.
    wxRegion cover;
    for (const vtl::PlayerRect& r : vtl::coverChanges(changed, tableArea()))
        cover.Union(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return cover;
}

void tblTable::present(wxDC& target, const wxRegion& region) {
    if (!background_ || !foreground_ || !composition_.dc || region.IsEmpty()) return;
    wxRegion shown(region);
    shown.Intersect(wxRect(0, 0, kWidth, kHeight));
    // Both corners of the excluded area belong to it, so columns 839 to 1001 of rows 1 to 588 are
    // never copied, even when the whole window is asked for.
    shown.Subtract(excludedArea());
    if (shown.IsEmpty()) return;
    for (wxRegionIterator part(shown); part; ++part) {
        const wxRect r = part.GetRect();
        target.Blit(r.x, r.y, r.width, r.height, composition_.dc.get(), r.x, r.y);
    }
    ++presents_;
    // The check copies the same region from the same picture, which keeps its copy equal to what
    // was put out.
    if (check_) check_->presented(*composition_.dc, shown);
}

// Draws the scene whole over the background layer, then the foreground movie over that with the
// full area marked as changed, and has the result compared. Only a GDIRenderer can repaint whole,
// so with another renderer, or none, the cast gives null and nothing is checked.
void tblTable::checkFrame() {
    auto* renderer = dynamic_cast<GDIRenderer*>(renderer_);
    if (!check_ || !renderer || !background_ || !foreground_ || !composition_.dc) return;
    renderer->repaintWhole(check_->wholeScene(), backgroundLayer_.dc.get());
    vtl::ChangeSet everything{tableArea()};
    foreground_->DrawFrame(&check_->wholePicture(), &check_->wholeScene(), &everything);
    // What still waits in unpresented_ may differ from the window without being an error.
    wxRegion pending;
    addChanges(pending, unpresented_);
    check_->compare(pending);
}

void tblTable::onFrameTimer() {
    vtl::ConfigInfo* config = hostConfigInfo();
    if (config && !config->isAnimationOn()) return;
    if (!isRenderDriverReady() || !view_ || !renderer_) return;
    if (!tickAnimations() || !isRenderDriverReady()) return;
    const int64_t t0 = vtl::Timer::getTicks();
    // Tells composeLayers to leave out the background movie, unless this is the first frame.
    timerFrame_ = true;
    drawOnWindow();
    timerFrame_ = false;
    const int64_t ms = vtl::Timer::getTicks() - t0;
    // The frame's time rounded up to a whole step, with at least one step to spare: 12 ms gives
    // 30, 45 ms gives 60, 95 ms gives 120.
    const int interval = static_cast<int>(kFrameStep * (1 + ms / kFrameStep));
    const int change = interval - frameTimer_.getInterval();
    // A slower frame lengthens the interval at once, but it shrinks only by more than one step:
    // from 90, a result of 60 changes nothing and 30 restarts the timer. This keeps it from
    // flipping between two neighbouring values.
    if (change > 0 || change < -kFrameStep) {
        VTL_LOG(vtl::kLogInfo) << "Reset timer to " << interval;
        frameInterval_ = interval;
        frameTimer_.start(interval, false);
    }
    // Outside the measured time, so that the check does not lengthen the interval.
    checkFrame();
}

bool tblTable::makeLayer(Layer& layer, const wxDC* target) {
    if (layer.dc) return false;
    // Without a target the layer has 24 bits per pixel. It keeps the format of its first frame, as
    // later targets are not looked at.
    layer.bitmap = target ? wxBitmap(kWidth, kHeight, *target) : wxBitmap(kWidth, kHeight, 24);
    layer.dc = std::make_unique<wxMemoryDC>(layer.bitmap);
    return true;
}

void tblTable::releaseLayer(Layer& layer) {
    if (!layer.dc) return;
    // The bitmap is selected out first, since the device context must not hold it when either is
    // released.
    layer.dc->SelectObject(wxNullBitmap);
    layer.dc.reset();
    layer.bitmap = wxNullBitmap;
}

bool tblTable::TryBefore(wxEvent& event) {
    // Events can arrive before init has made the movie, or when there is none. What the movie does
    // with an event does not stop the window from handling it.
    if (foreground_) foreground_->ForwardWindowMessage(event);
    return wxWindow::TryBefore(event);
}

void tblTable::OnPaint(wxPaintEvent&) {
    // Made even when nothing can be drawn: wxWidgets requires a wxPaintDC in each paint handler,
    // or the window may ask for the same paint again and again.
    wxPaintDC dc(this);
    if (!view_ || !renderer_) return;
    getRenderSystem()->setCurrentRenderer(renderer_);
    // Taken before the animations run. If they make the scene dirty only then, hide stays false
    // and composeFrame hides the objects itself.
    const bool hide = dirty_;
    if (hide) tableView_->prePaint();
    tickAnimations();
    composeFrame(hide, &dc);
    // The toolkit lets a paint draw only what it asks to be painted, and may
    // take the paint into a picture of the window rather than onto the
    // screen: what the frame changed goes on the window by a frame of its own.
    const wxRegion exposed = GetUpdateRegion();
    // Marked as lost before present puts the picture back; the other way round, the check would
    // lose what was just painted.
    if (check_) check_->exposed(exposed);
    present(dc, exposed);
    if (!unpresented_.empty()) postFrame();
    checkFrame();
}

// Handled without Skip, so the default erase does not run and cause flicker before the paint.
void tblTable::OnEraseBackground(wxEraseEvent&) {}

void tblTable::OnSize(wxSizeEvent& event) {
    if (renderer_) {
        const wxRect r = event.GetRect();
        // GetRight and GetBottom are inclusive, the renderer gets the edges beyond them: a width
        // of 1003 from 0 has its right at 1002 and passes 1003.
        renderer_->resize(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1);
    }
    event.Skip();
}

void tblTable::OnMouse(wxMouseEvent& event) {
    if (mouse_) mouse_->onMouse(event);
    // Skipped so that the toolkit's own handling still runs, such as taking the focus on a click.
    event.Skip();
}

void tblTable::OnLeaveWindow(wxMouseEvent& event) {
    if (view_ && mouse_) mouse_->onMouse(event);
    event.Skip();
}

void tblTable::OnSetCursor(wxSetCursorEvent& event) {
    if (view_) view_->onTableSetCursor(event);
    // Comes after the view, which may have put a cursor into the event; without one the renderer
    // gets null.
    if (renderer_) renderer_->setCursor(event.HasCursor() ? &event.GetCursor() : nullptr);
}
