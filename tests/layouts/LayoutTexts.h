#pragma once
// Layout texts for the checks of a layout, and what a check says of one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace layout_texts {

using Check = std::string (*)(const wxXmlNode&);

// What a check says of a layout text; "(not XML)" when it is none.
inline std::string verdictOn(const std::string& text, Check check) {
    wxXmlDocument document;
    wxMemoryInputStream in(text.data(), text.size());
    if (!document.Load(in, "UTF-8") || !document.GetRoot()) return "(not XML)";
    return check(*document.GetRoot());
}

// A frame holding `objects`, written from line 3 on.
inline std::string frameHolding(const std::string& objects) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\">\n"
           "<object class=\"wxFrame\" name=\"F\">" +
           objects + "</object>\n</resource>\n";
}

// A frame holding one button, `inner` written inside the button's element;
// the button's elements begin on line 3.
inline std::string buttonWith(const std::string& inner) {
    return frameHolding("<object class=\"wxButton\" name=\"B\">" + inner + "</object>");
}

// A box sizer item holding a button, `inner` inside the item.
inline std::string sizerItemWith(const std::string& inner) {
    return buttonWith("</object><object class=\"wxBoxSizer\"><object class=\"sizeritem\">" + inner +
                      "<object class=\"wxButton\" name=\"C\"/></object>");
}

// A layout whose objects nest `depth` deep (the resource element above
// them), padded with a comment to at least `bytes`.
inline std::string nestedLayout(size_t depth, size_t bytes = 0) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource>";
    for (size_t i = 1; i < depth; ++i) text += "<object class=\"wxPanel\">";
    for (size_t i = 1; i < depth; ++i) text += "</object>";
    text += "</resource>\n";
    const std::string open = "<!--", close = "-->";
    const size_t frame = text.size() + open.size() + close.size();
    if (frame < bytes) text += open + std::string(bytes - frame, ' ') + close;
    return text;
}

// A layout and what a check says of it: a part of its reason, or, empty,
// that it takes the layout.
struct Case {
    std::string what;
    std::string layout;
    std::string verdict;
};

inline void expectVerdicts(const std::vector<Case>& cases, Check check) {
    for (const Case& c : cases) {
        const std::string verdict = verdictOn(c.layout, check);
        if (!c.verdict.empty())
            EXPECT_NE(verdict.find(c.verdict), std::string::npos) << c.what << ": " << verdict;
        else
            EXPECT_EQ("", verdict) << c.what;
    }
}

}  // namespace layout_texts
