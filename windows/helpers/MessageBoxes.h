#pragma once
#include <string>

#include "vtl/GlobalUI.h"

class wxWindow;

// The host's global user interface, or null without one.
vtl::GlobalUI* hostGlobalUI();

// A host message box: buttons 1 or 3, seconds -1 for none (the box's flag
// is set exactly then). The callback (may be null) goes to the host, which
// releases it after its answer; without a host it is released unanswered.
void showHostMessageBox(wxWindow* parent, const std::wstring& text, const std::wstring& caption,
                        int buttons, int seconds, vtl::MessageBoxCallback* callback = nullptr);

// The same with the texts of the module's string table.
void showTextBox(wxWindow* parent, int textId, int captionId, int buttons, int seconds,
                 vtl::MessageBoxCallback* callback = nullptr);

// A one-button box of the string table: its text, its caption and the
// seconds after which it closes by itself.
struct StringBox {
    int text;
    int caption;
    int seconds;
};
void showTextBox(wxWindow* parent, const StringBox& box);
