#pragma once
#include <string>

#include <wx/frame.h>

#include "console/ConsoleOutput.h"

class ConsoleView;
class wxButton;
class wxCommandEvent;
class wxListBox;
class wxTextCtrl;
class wxWindow;

// The developer console's window, laid out by "console.xrc" (frame
// ID_CONSOLE): the status list shows the current picture of the model, the
// action list the running history, and the command field takes a line that
// Enter (or the enter button) hands to the owning view. The window and its
// owner live together: destroying the window deletes the owner.
class ConsoleFrame : public wxFrame, public ConsoleOutput {
public:
    explicit ConsoleFrame(wxWindow* parent);
    ~ConsoleFrame() override;

    void appendAction(const std::string& text) override;
    void appendStatus(const std::string& text) override;

    ConsoleView* getOwner() const { return owner_; }
    // Null unlinks: the window then deletes nobody and reaches nobody.
    void setOwner(ConsoleView* owner) { owner_ = owner; }

    // Whether the layout gave the window its controls.
    bool hasControls() const { return commandField_ != nullptr; }
    wxListBox* getStatusList() const { return statusList_; }
    wxListBox* getActionList() const { return actionList_; }
    wxTextCtrl* getCommandField() const { return commandField_; }
    wxButton* getEnterButton() const { return enterButton_; }

    // Destroys every console window of the process at once, with the views
    // they own; for the module's unload, after which no idle-time deletion
    // may reach the module's code.
    static void destroyAllNow();

    void OnEnter(wxCommandEvent& event);
    void OnTextEnter(wxCommandEvent& event);

private:
    void init(wxWindow* parent);
    // Adds the pieces to the action list and selects the last.
    void addActionLines(const wxArrayString& lines);
    void selectCommand();

    wxWindow* panel_ = nullptr;
    wxListBox* statusList_ = nullptr;
    wxListBox* actionList_ = nullptr;
    wxTextCtrl* commandField_ = nullptr;
    wxButton* enterButton_ = nullptr;
    ConsoleView* owner_ = nullptr;
};
