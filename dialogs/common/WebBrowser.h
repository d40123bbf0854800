#pragma once
#include <string>

// How the windows open a web address in the desktop's default browser. The
// toolkit's launcher serves by default; tests install their own, which
// records the addresses and launches nothing.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // False when the address could not be handed to a browser.
    virtual bool open(const std::wstring& address) = 0;
};

// Null puts the toolkit's back; the caller keeps ownership.
void setWebBrowser(WebBrowser* browser);
WebBrowser& webBrowser();

// Opens the address; an empty one (no site set) opens nothing.
void openInBrowser(const std::wstring& address);
