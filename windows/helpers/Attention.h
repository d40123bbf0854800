#pragma once

class wxWindow;

// How the views ask for the user's attention to a table window: the window
// is flashed until it is activated, unless it is already the foreground
// window. Tests install their own, since without a window manager no window
// is ever in the foreground.
class AttentionService {
public:
    virtual ~AttentionService() = default;
    virtual bool isForegroundWindow(wxWindow& window) = 0;
    virtual void requestAttention(wxWindow& window) = 0;
};

// Null puts the toolkit's back; the caller keeps ownership.
void setAttentionService(AttentionService* service);
AttentionService& attentionService();
