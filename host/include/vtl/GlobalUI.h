#pragma once
#include <string>

#include "vtl/InfoManager.h"
#include "vtl/SafeReferenced.h"

class wxBitmap;
class wxWindow;

namespace vtl {

// The answer handler of one message box. The caller makes a new one per box
// and keeps no reference; the host holds it until it has called onResult and
// then releases it.
class MessageBoxCallback : public SafeReferenced {
public:
    // answer: 1 for the first button.
    virtual void onResult(int answer) = 0;
};

// "GlobalUI": the host's message boxes, web pages and bitmaps.
class GlobalUI : public Info {
public:
    // buttons: 1 one button, 3 two buttons; seconds: -1 no time-out, else the
    // box closes by itself after that many seconds; flag: true exactly when
    // seconds is -1. Returns at once; callback may be null.
    virtual void showMessageBox(wxWindow* parent, const std::wstring& text,
                                const std::wstring& caption, int buttons, int seconds,
                                bool flag, MessageBoxCallback* callback) = 0;
    // Opens the service's web page of that key ("HelpFAQ" ...).
    virtual void openPage(const std::wstring& key) = 0;
    // The web address of that key ("RightAd" ...); false and "" when unknown.
    virtual bool getUrl(std::wstring& url, const std::wstring& key) = 0;
    // The named image of the module's folder ("mahjong", "lobby"), or null.
    // The host owns and keeps it; callers never free it.
    virtual wxBitmap* loadBitmap(const std::string& file, const std::string& module,
                                 int flag) = 0;
};

}  // namespace vtl
