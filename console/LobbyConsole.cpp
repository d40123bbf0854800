/*
 * Shows the host's user and lobby models in a developer console and runs typed commands on them.
 * Two helper views watch the user information and the tournament list, while the console itself is
 * the view of the game-type list. Synchronous updates add lines to the history; asynchronous ones
 * from the three views end in LobbyConsole::onAsynUpdate, which hands over the whole status text
 * again. Typed lines are split into words and looked up in a command table. The SafePtr members
 * hold the models while the views are attached.
 */
#include "console/LobbyConsole.h"

#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "console/ConsoleNumbers.h"
#include "console/QuitEvent.h"
#include "session/core/HostServices.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Text.h"

namespace {

using Words = std::vector<std::string>;

// Word 0 is the command itself, so arguments count from 1. A missing word gives false just as an
// unreadable one does.
bool number(const Words& words, size_t index, int32_t& value) {
    return index < words.size() && readLeadingInt32(words[index], value);
}

// A name from the server on the console's one line.
std::string narrow(const std::wstring& text) { return vtl::toAnsi(vtl::oneEntry(text)); }

std::string loginLine(vtl::UserInfo& user) {
    switch (user.getLoginState()) {
    case 0: return "Cannot login now, no login server";
    case 1: return "Nobody logon";
    case 2: return narrow(user.getLoginName()) + " logon";
    case 3: return narrow(user.getLoginName()) + " is trying to logon";
    case 4: return narrow(user.getLoginName()) + " is trying to logout";
    default: return "Error loginstatus";
    }
}

// The user's login news of an update, in this order.
struct LoginNews {
    uint32_t flag;
    const char* text;
};
// The flags are tested one by one, so an update carrying two of them writes two lines, in table
// order.
const LoginNews kLoginNews[] = {{vtl::UserInfo::LoggedIn, " has just login."},
                                {vtl::UserInfo::LoggedOut, " has just logout."},
                                {vtl::UserInfo::LoginFailed, " login failed. "},
                                {vtl::UserInfo::LogoutFailed, " logout failed. "}};

// The meaning of these values is the host's.
const vtl::TournamentQuery kTournamentQuery = {2, 2, 1, 0, 0, 1, 0, 0, 0};

}  // namespace

void UserInfoConsoleView::onSyncUpdate(uint32_t flags, void*, vtl::View*) {
    owner_.appendAction("Sync Update Of UserInfo ---");
    // With no user model, or a model of another type, just the opening and closing lines are
    // written.
    if (auto* user = dynamic_cast<vtl::UserInfo*>(getModel()))
        for (const LoginNews& news : kLoginNews)
            if (flags & news.flag) owner_.appendAction(narrow(user->getLoginName()) + news.text);
    owner_.appendAction("Sync Update Of UserInfo Over ---");
}

void UserInfoConsoleView::onAsynUpdate(uint32_t flags) { owner_.onAsynUpdate(flags); }

void TournamentListConsoleView::onSyncUpdate(uint32_t, void*, vtl::View*) {
    owner_.appendAction("Sync Tournament list begin---");
    if (auto* list = dynamic_cast<vtl::TournamentListModel*>(getModel()))
        for (int32_t i = 0; i < list->getCount(); ++i)
            if (SafePtr<vtl::TournamentRecord> tournament = list->getTournament(i))
                owner_.appendAction(formatTournament(*tournament));
    owner_.appendAction("Sync Tournamet list over ---");
}

// Rewrites the console's status, which lists game types but no tournaments; those appear in the
// history alone.
void TournamentListConsoleView::onAsynUpdate(uint32_t flags) { owner_.onAsynUpdate(flags); }

std::string TournamentListConsoleView::formatTournament(const vtl::TournamentRecord& tournament) {
    return "TournamentID = " + std::to_string(tournament.getTourID()) +
           "; TournamentName = " + narrow(tournament.getName());
}

// The helper views are given a console still under construction, which is fine because their
// constructors merely keep the reference. They are attached in the body, once the members exist.
LobbyConsole::LobbyConsole(ConsoleOutput* output)
    : ConsoleView(output),
      userInfo_(hostUserInfo()),
      userInfoView_(new UserInfoConsoleView(*this)),
      tournamentListView_(new TournamentListConsoleView(*this)) {
    if (userInfo_) userInfo_->addView(userInfoView_.get());
    setAsynchronous(true);
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    // Without a lobby the console still shows the user information and takes commands.
    if (!lobby) return;
    viewGameTypes(0, 1);
    // The console holds the models it views, so that they last as long.
    tournamentList_ = lobby->getTournamentList(0, 100, kTournamentQuery);
    if (tournamentList_) tournamentList_->addView(tournamentListView_.get());
}

// The helper views refer back to this console, so they go first, while it is still whole. The
// console then leaves its own list while gameTypeList_ still holds it.
LobbyConsole::~LobbyConsole() {
    userInfoView_.reset();
    tournamentListView_.reset();
    if (vtl::Model* model = getModel()) model->removeView(this);
}

vtl::GameTypeListModel* LobbyConsole::gameTypes() const {
    return dynamic_cast<vtl::GameTypeListModel*>(getModel());
}

// Without a lobby the current list stays in view.
void LobbyConsole::viewGameTypes(int32_t from, int32_t to) {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    if (!lobby) return;
    // Leaves the old list before the assignment below, which gives up this console's hold on it
    // and may end its life.
    if (vtl::Model* model = getModel()) model->removeView(this);
    gameTypeList_ = lobby->getGameTypeList(from, to, 1, 1);
    if (gameTypeList_) gameTypeList_->addView(this);
}

// The flags can be 0 because neither update method of this class reads them.
void LobbyConsole::onAttachModel() { update(0); }

std::string LobbyConsole::formatGameType(const vtl::GameTypeRecord& info) {
    return "GameTypeID = " + std::to_string(info.getGameTypeID()) + ", Name = " + narrow(info.getName());
}

std::string LobbyConsole::formatGameTypeStat(const vtl::GameTypeStats& stats) {
    return "GameTypeID = " + std::to_string(stats.getGameTypeID()) +
           ", Playing = " + std::to_string(stats.getPlaying()) +
           ", Waiting =  " + std::to_string(stats.getWaiting());
}

void LobbyConsole::onSyncUpdate(uint32_t, void*, vtl::View*) {
    appendAction("Sync Update ---");
    if (vtl::GameTypeListModel* list = gameTypes()) {
        for (int32_t i = 0; i < list->getCount(); ++i) {
            std::string line;
            if (SafePtr<vtl::GameTypeRecord> info = list->getInfo(i)) line += formatGameType(*info);
            // Either record may be missing; a row with neither writes no line here, whereas the
            // status text shows a placeholder for it.
            if (SafePtr<vtl::GameTypeStats> stats = list->getStats(i)) line += formatGameTypeStat(*stats);
            if (!line.empty()) appendAction(line);
        }
    }
    appendAction("Sync Update Over ---");
}

// Builds the text from the models' present contents, so a record that was still "retrieving" shows
// up at the next update after it arrives. Without a user model the login line is left blank;
// without a list the range and rows are left out.
std::string LobbyConsole::statusText() const {
    std::ostringstream text;
    text << "UserInfo --- ";
    if (userInfo_) text << loginLine(*userInfo_);
    text << "\n\nGameTypeInfo --- \n";
    if (vtl::GameTypeListModel* list = gameTypes()) {
        text << "Range : from " << list->getFrom() << " to " << list->getTo() << "\n";
        for (int32_t i = 0; i < list->getCount(); ++i) {
            SafePtr<vtl::GameTypeRecord> info = list->getInfo(i);
            SafePtr<vtl::GameTypeStats> stats = list->getStats(i);
            text << (info ? formatGameType(*info) : "retrieving info... ")
                 << (stats ? formatGameTypeStat(*stats) : "retrieving stat... ") << "\n";
        }
    }
    text << "\n";
    return text.str();
}

void LobbyConsole::onAsynUpdate(uint32_t) { appendStatus(statusText()); }

// userInfo_ must not be null. handleCommand ensures this by wrapping the command in onUser, which
// tests the pointer first.
void LobbyConsole::login(const std::string& user, const std::string& password) {
    if (userInfo_->isLoggedIn()) return appendAction("Already logon!");
    const int32_t state = userInfo_->getLoginState();
    if (state == 0) return appendAction("Cannot login now, no login server!");
    if (state == 2) return appendAction("You have been trying to login! please wait");
    if (state == 4) return appendAction("You have not logout !");
    userInfo_->login(vtl::toUnicode(user), vtl::toUnicode(password), 1);
}

// Needs a user model too, under the same guard as login.
void LobbyConsole::logout() {
    if (!userInfo_->isLoggedIn()) return appendAction("not logon yet!");
    if (userInfo_->getLoginState() == 4) return appendAction("You have been trying logout ! please wait");
    userInfo_->logout();
}

void LobbyConsole::handleCommand(const std::string& line) {
    using Command = std::function<void(LobbyConsole&, const Words&)>;
    // Commands on the user model, which do nothing without one.
    auto onUser = [](std::function<void(LobbyConsole&, vtl::UserInfo&, const Words&)> run) -> Command {
        // Holds run by value, since the command table is static and outlives this call's locals.
        return [run](LobbyConsole& console, const Words& w) {
            if (console.userInfo_) run(console, *console.userInfo_, w);
        };
    };
    // Commands on the user model with one or two numbers.
    auto withId = [onUser](bool (vtl::UserInfo::*call)(int32_t)) {
        return onUser([call](LobbyConsole&, vtl::UserInfo& user, const Words& w) {
            int32_t id = 0;
            if (number(w, 1, id)) (user.*call)(id);
        });
    };
    // "observe 7 12" calls observeGame(7, 12, 0). The second number is read as 32 bits and then
    // widened, so larger values cannot be typed. If either number is missing or unreadable, no
    // call is made.
    auto withPair = [onUser](bool (vtl::UserInfo::*call)(int32_t, int64_t, int32_t)) {
        return onUser([call](LobbyConsole&, vtl::UserInfo& user, const Words& w) {
            int32_t first = 0, second = 0;
            if (number(w, 1, first) && number(w, 2, second)) (user.*call)(first, second, 0);
        });
    };
    // Not wrapped in onUser, so quitting works without a user model as well.
    auto quit = [](LobbyConsole&, const Words&) { postQuitEvent(); };
    // Built at the first command and shared by later ones from whatever console; hence the entries
    // take the console as a parameter instead of capturing this.
    static const std::map<std::string, Command> commands = {
        {"gti",
         [](LobbyConsole& console, const Words& w) {
             int32_t from = 0, to = 0;
             if (!number(w, 1, from)) return;
             // A missing end means one past the start: "gti 5" views 5 to 6. The sum is unsigned
             // because adding 1 to 2147483647 as a signed number would be undefined; it wraps to
             // -2147483648 instead.
             if (!number(w, 2, to)) to = static_cast<int32_t>(static_cast<uint32_t>(from) + 1u);
             console.viewGameTypes(from, to);
         }},
        {"login", onUser([](LobbyConsole& console, vtl::UserInfo&, const Words& w) {
             // Blanks separate words, so neither name nor password can contain one; words after
             // the third are ignored.
             if (w.size() >= 3) console.login(w[1], w[2]);
         })},
        {"logout", onUser([](LobbyConsole& console, vtl::UserInfo&, const Words&) { console.logout(); })},
        {"join", withId(&vtl::UserInfo::joinGame)},
        {"observe", withPair(&vtl::UserInfo::observeGame)},
        {"register", withId(&vtl::UserInfo::registerTournament)},
        {"unregister", withId(&vtl::UserInfo::unregisterTournament)},
        {"tobserver", withPair(&vtl::UserInfo::observeTournament)},
        {"quit", quit},
        {"exit", quit},
    };
    const Words words = vtl::parseString(line, ' ');
    if (words.empty()) return;
    // The match is exact and case-sensitive; an unknown word is ignored without a message.
    auto it = commands.find(words[0]);
    if (it != commands.end()) it->second(*this, words);
}
