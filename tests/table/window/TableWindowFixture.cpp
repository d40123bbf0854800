/*
 * Builds and tears down the window that the table tests share, and supplies a client and mouse
 * events on request.
 */
#include "TableWindowFixture.h"

#include "SyntheticMouse.h"
#include "session/core/StateIds.h"

TableWindowTest::TableWindowTest()
    : window(new wxFrame(nullptr, wxID_ANY, "table", wxDefaultPosition, wxSize(400, 300))),
      table(new tblTable(window, wxID_ANY)) {
    canvas.fill(wxColour(255, 0, 255));
}

TableWindowTest::~TableWindowTest() {
    window->Destroy();
    // Destroy() on a frame only queues the deletion, so events are run here while the host, clock
    // and view members still exist.
    wxYield();
    view.show(nullptr);
}

void TableWindowTest::withClient() {
    session = fakes::makeSession(vtl::ActiveSession::RingSeat, STATE_IN_WAITING_LIST);
    session->getRingGameRecord()->setMovieUserValue(5);
    client = new fakes::TestClient(nullptr, session.get());
    view.show(client.get());
}

void TableWindowTest::mouse(wxEventType type, int x, int y) { sendMouse(table, type, x, y); }

