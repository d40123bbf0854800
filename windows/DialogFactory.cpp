/*
 * Keeps one process-wide list of dialog factories and passes each request for a window along it
 * until a factory answers. Registration decides the order of the list, and the make functions walk
 * it through firstMade, so that order settles who wins. The list holds plain pointers and deletes
 * none of them, so a factory must be removed before it is destroyed.
 */
#include "windows/DialogFactory.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<DialogFactory*>& factories() {
    // Built on first use, so a static registration in another source file finds it ready whatever
    // the order of static initialization.
    static std::vector<DialogFactory*> registered;
    return registered;
}

// The first non-null answer of the registered factories.
template <class Result, class Ask>
Result* firstMade(Ask ask) {
    // The loop holds iterators into the list, so a factory must not be added or removed while it
    // is being asked.
    for (DialogFactory* factory : factories())
        if (Result* made = ask(*factory)) return made;
    return nullptr;
}

}  // namespace

void addDialogFactory(DialogFactory* factory) {
    // Adding A and then B gives the order B, A. A null pointer is ignored, and a factory already
    // listed keeps its place.
    if (factory && std::find(factories().begin(), factories().end(), factory) == factories().end())
        factories().insert(factories().begin(), factory);
}

void removeDialogFactory(DialogFactory* factory) {
    auto& list = factories();
    list.erase(std::remove(list.begin(), list.end(), factory), list.end());
}

wxWindow* makePublicGameRegisterFrame(GameClientView& view, wxWindow* parent, int id,
                                      const wxString& title, const wxPoint& position,
                                      const wxSize& size, long style) {
    return firstMade<wxWindow>([&](DialogFactory& factory) {
        return factory.createPublicGameRegisterFrame(view, parent, id, title, position, size, style);
    });
}

wxWindow* makeTournamentRegisterFrame(GameClientView& view, wxWindow* parent, int id,
                                      const wxString& title, const wxPoint& position,
                                      const wxSize& size, long style) {
    return firstMade<wxWindow>([&](DialogFactory& factory) {
        return factory.createTournamentRegisterFrame(view, parent, id, title, position, size, style);
    });
}

TingOptionWindow* makeTingOptionFrame(GameClientView& view, wxWindow* parent, int id,
                                      const wxString& title, const wxPoint& position,
                                      const wxSize& size, long style) {
    return firstMade<TingOptionWindow>([&](DialogFactory& factory) {
        return factory.createTingOptionFrame(view, parent, id, title, position, size, style);
    });
}

wxWindow* makeTourResultFrame(GameClientView& view, wxWindow* parent, int id, const wxString& title,
                              const wxPoint& position, const wxSize& size, long style) {
    return firstMade<wxWindow>([&](DialogFactory& factory) {
        return factory.createTourResultFrame(view, parent, id, title, position, size, style);
    });
}

bool showBalance(GameClientView& view, SessionInfo* session, GameOverRecord* record) {
    // Stops at the first factory that takes the record, so one hand is not shown twice.
    for (DialogFactory* factory : factories())
        if (factory->showBalance(view, session, record)) return true;
    return false;
}

FinalTableWindow* makeFinalTableFrame(wxWindow* parent, int id, const wxString& title,
                                      const wxPoint& position, const wxSize& size, long style) {
    return firstMade<FinalTableWindow>([&](DialogFactory& factory) {
        return factory.createFinalTableFrame(parent, id, title, position, size, style);
    });
}
