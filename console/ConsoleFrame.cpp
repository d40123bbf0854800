#include "console/ConsoleFrame.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "console/ConsoleView.h"
#include "layouts/Frame.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace {

// Every console window of the process. The unload's sweep is defined after
// the list, so it runs while the list is still there.
std::vector<ConsoleFrame*> g_liveFrames;
std::vector<ConsoleFrame*>& liveFrames() { return g_liveFrames; }

struct FramesAtUnload {
    ~FramesAtUnload() { ConsoleFrame::destroyAllNow(); }
} g_framesAtUnload;

// The lines of a text, as the lists take them (empty pieces dropped).
wxArrayString linesOf(const std::string& text) {
    wxArrayString lines;
    for (const std::string& piece : vtl::parseString(text, '\n'))
        lines.Add(wxString(vtl::toUnicode(piece)));
    return lines;
}

// What the history shows of a typed line: never the password of a login.
wxString echoOf(const wxString& line, bool& isLogin) {
    const std::vector<std::wstring> words = vtl::parseString(line.ToStdWstring(), L' ');
    isLogin = !words.empty() && words[0] == L"login";
    if (!isLogin) return line;
    return words.size() > 1 ? wxString(words[0] + L" " + words[1]) : wxString(words[0]);
}

void selectLast(wxListBox* list) {
    if (list->GetCount() > 0) list->SetSelection(static_cast<int>(list->GetCount()) - 1);
}

}  // namespace

ConsoleFrame::ConsoleFrame(wxWindow* parent) {
    liveFrames().push_back(this);
    init(parent);
    Centre(wxBOTH);
}

ConsoleFrame::~ConsoleFrame() {
    auto& live = liveFrames();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    ConsoleView* owner = owner_;
    owner_ = nullptr;
    if (!owner) return;
    owner->forgetFrame();
    delete owner;
}

void ConsoleFrame::destroyAllNow() {
    // Once the toolkit is gone it has taken its windows along.
    if (!wxAppConsole::GetInstance()) return;
    while (!liveFrames().empty()) {
        ConsoleFrame* frame = liveFrames().back();
        if (wxAppConsole::GetInstance()->IsScheduledForDestruction(frame)) wxPendingDelete.DeleteObject(frame);
        delete frame;
    }
}

void ConsoleFrame::init(wxWindow* parent) {
    if (!loadLayoutFrame(*this, parent, "ID_CONSOLE")) {
        wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
        // An empty window that takes no input, so that the console still
        // lives as long as a window of its own.
        if (!GetHandle()) Create(parent, wxID_ANY, "Console");
        return;
    }
    panel_ = FindWindow(XRCID("ID_CONSOLE_PANEL"));
    statusList_ = wxDynamicCast(FindWindow(XRCID("ID_STATUS_LISTBOX")), wxListBox);
    actionList_ = wxDynamicCast(FindWindow(XRCID("ID_ACTION_LISTBOX")), wxListBox);
    commandField_ = wxDynamicCast(FindWindow(XRCID("ID_COMMAND_TEXTCTRL")), wxTextCtrl);
    enterButton_ = wxDynamicCast(FindWindow(XRCID("ID_ENTER_BUTTON")), wxButton);
    if (!statusList_ || !actionList_ || !commandField_) {
        VTL_LOG(vtl::kLogError) << "console.xrc lacks a list or the command field: the console takes no input";
        statusList_ = actionList_ = nullptr;
        commandField_ = nullptr;
        return;
    }
    Bind(wxEVT_BUTTON, &ConsoleFrame::OnEnter, this, XRCID("ID_ENTER_BUTTON"));
    Bind(wxEVT_TEXT_ENTER, &ConsoleFrame::OnTextEnter, this, XRCID("ID_COMMAND_TEXTCTRL"));
    selectCommand();
    commandField_->SetFocus();
}

void ConsoleFrame::selectCommand() {
    commandField_->SetSelection(0, commandField_->GetLastPosition());
}

void ConsoleFrame::OnEnter(wxCommandEvent&) {
    if (!commandField_) return;
    const wxString line = commandField_->GetValue();
    if (line.empty()) return;
    bool isLogin = false;
    wxArrayString echo;
    echo.Add(echoOf(line, isLogin));
    addActionLines(echo);
    if (isLogin)
        commandField_->ChangeValue(wxString());
    else
        selectCommand();
    if (owner_) owner_->handleCommand(vtl::toAnsi(line.ToStdWstring()));
}

void ConsoleFrame::OnTextEnter(wxCommandEvent& event) { OnEnter(event); }

void ConsoleFrame::addActionLines(const wxArrayString& lines) {
    if (!actionList_ || lines.empty()) return;
    actionList_->Append(lines);
    selectLast(actionList_);
    // The history goes to the log as well, for whoever reads the run later.
    for (const wxString& line : lines) VTL_LOG(vtl::kLogInfo) << "Console> " << line.ToStdWstring();
}

void ConsoleFrame::appendAction(const std::string& text) {
    if (text.empty()) return;
    addActionLines(linesOf(text));
}

void ConsoleFrame::appendStatus(const std::string& text) {
    if (!statusList_) return;
    statusList_->Clear();
    if (text.empty()) return;
    statusList_->Append(linesOf(text));
    selectLast(statusList_);
}
