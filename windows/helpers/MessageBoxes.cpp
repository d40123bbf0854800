/*
 * Shows message boxes through the host's global UI, which is looked up again for each box. The
 * showTextBox forms turn string ids of the mahjong module into text and end in showHostMessageBox;
 * without a global UI no box appears.
 */
#include "windows/helpers/MessageBoxes.h"

#include "vtl/Host.h"
#include "vtl/InfoManager.h"
#include "windows/helpers/WindowHelpers.h"

vtl::GlobalUI* hostGlobalUI() {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    return infos ? infos->getInfoAs<vtl::GlobalUI>("GlobalUI", 1) : nullptr;
}

void showHostMessageBox(wxWindow* parent, const std::wstring& text, const std::wstring& caption,
                        int buttons, int seconds, vtl::MessageBoxCallback* callback) {
    // Held across the call: a host without boxes never takes it.
    SafePtr<vtl::MessageBoxCallback> held(callback);
    // A seconds value of -1 also sets the flag passed just before the callback; other values leave
    // it false.
    if (vtl::GlobalUI* ui = hostGlobalUI())
        ui->showMessageBox(parent, text, caption, buttons, seconds, seconds == -1, callback);
}

void showTextBox(wxWindow* parent, int textId, int captionId, int buttons, int seconds,
                 vtl::MessageBoxCallback* callback) {
    showHostMessageBox(parent, loadString("mahjong", textId), loadString("mahjong", captionId),
                       buttons, seconds, callback);
}

void showTextBox(wxWindow* parent, const StringBox& box) {
    showTextBox(parent, box.text, box.caption, 1, box.seconds);
}
