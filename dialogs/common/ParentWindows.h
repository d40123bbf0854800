#pragma once

class wxWindow;

// What a dialog asks of its parent window before it shows itself: whether
// the parent is minimised, and bringing it back. The toolkit answers by
// default; tests install their own, as there is no window manager to ask.
class ParentWindows {
public:
    virtual ~ParentWindows() = default;
    virtual bool isMinimised(wxWindow& parent) = 0;
    virtual void restore(wxWindow& parent) = 0;
};

// Null puts the toolkit's back; the caller keeps ownership.
void setParentWindows(ParentWindows* windows);
ParentWindows& parentWindows();
