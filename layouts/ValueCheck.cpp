/*
 * Searches a layout's elements for the first number that is out of range for its kind, and returns
 * a sentence that names it, or an empty string. layoutValueBeyondScreen runs beyondInElement on
 * one element after another, which looks at the attributes first and then at the element's own
 * text. Both paths pick a Scale and hand the text to beyondIn, which splits it and has partWithin
 * measure each piece. An empty string means accepted at each of these levels except partWithin,
 * which answers true, so the first non-empty result ends the search.
 */
#include "layouts/ValueCheck.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <wx/xml/xml.h>

#include "layouts/Walk.h"

namespace {

// Position allows both signs up to the bound; Size allows -1 as the default besides 0 and up;
// Count allows no negative at all. rangeText and integerWithin each switch over these, so a new
// scale needs a case in both.
enum class Scale { Position, Size, Count };

struct Property {
    const char* name;
    Scale scale;
};

// The properties the toolkit's handlers read as integers, by element name.
constexpr Property kProperties[] = {
    {"pos", Scale::Position},          {"sashpos", Scale::Position},      {"wrap", Scale::Position},
    {"width", Scale::Position},        {"widths", Scale::Position},       {"size", Scale::Size},
    {"minsize", Scale::Size},          {"maxsize", Scale::Size},          {"border", Scale::Size},
    {"borders", Scale::Size},          {"vgap", Scale::Size},             {"hgap", Scale::Size},
    {"margins", Scale::Size},          {"bitmapsize", Scale::Size},       {"empty_cellsize", Scale::Size},
    {"buttonsize", Scale::Size},       {"scrollrate", Scale::Size},       {"packing", Scale::Size},
    {"separation", Scale::Size},       {"shadow", Scale::Size},           {"bezel", Scale::Size},
    {"bitmap-minwidth", Scale::Size},  {"virtualwidth", Scale::Size},     {"floating_size", Scale::Size},
    {"min_size", Scale::Size},         {"max_size", Scale::Size},         {"best_size", Scale::Size},
    {"option", Scale::Count},          {"proportion", Scale::Count},      {"ratio", Scale::Count},
    {"cellpos", Scale::Count},         {"cellspan", Scale::Count},        {"rows", Scale::Count},
    {"cols", Scale::Count},            {"growablerows", Scale::Count},    {"growablecols", Scale::Count},
    {"fields", Scale::Count},          {"dimension", Scale::Count},
};

bool named(const wxXmlNode* node, const char* name) {
    return node && node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == name;
}

// The parent is looked at before the table because "size" is in the table too: a size inside a
// font element would otherwise be measured like a window's. An element that is not listed gives
// none, and its text is not checked.
std::optional<Scale> scaleOf(const wxXmlNode& element) {
    // A font's size is its own (layouts/FontCheck.h).
    for (const char* font : {"font", "ownfont"})
        if (named(element.GetParent(), font)) return std::nullopt;
    for (const Property& p : kProperties)
        if (element.GetName() == p.name) return p.scale;
    return std::nullopt;
}

// strchr also finds the terminating null when asked for it, so a null character is ruled out
// first.
bool isSpace(char c) { return c && std::strchr(" \t\n\v\f\r", c); }

// The range a number of that scale must lie in, as told.
std::string rangeText(Scale scale, long bound, bool dialogUnits) {
    const std::string b = std::to_string(bound);
    const std::string units = dialogUnits ? " dialog units" : "";
    switch (scale) {
        case Scale::Position: return "-" + b + " to " + b + units;
        case Scale::Size: return "-1 (the default) or 0 to " + b + units;
        case Scale::Count: return "0 to " + b + units;
    }
    return std::string();
}

bool integerWithin(long long value, Scale scale, long bound) {
    switch (scale) {
        case Scale::Position: return value >= -bound && value <= bound;
        case Scale::Size: return value == -1 || (value >= 0 && value <= bound);
        case Scale::Count: return value >= 0 && value <= bound;
    }
    return false;
}

// One number as strtol reads it: spaces, a sign, digits; true when there is
// none, or when it lies within.
bool partWithin(const std::string& text, size_t from, size_t to, Scale scale, long bound) {
    while (from < to && isSpace(text[from])) ++from;
    bool negative = false;
    if (from < to && (text[from] == '+' || text[from] == '-')) negative = text[from++] == '-';
    if (from >= to || text[from] < '0' || text[from] > '9') return true;
    constexpr long long kFar = 1LL << 40;  // far beyond every bound; counting stops there
    long long magnitude = 0;
    // Capping after each digit keeps the next product far inside a long long, so a text of
    // thousands of digits cannot overflow, and the capped value still fails each scale.
    for (; from < to && text[from] >= '0' && text[from] <= '9'; ++from)
        magnitude = std::min(kFar, magnitude * 10 + (text[from] - '0'));
    return integerWithin(negative ? -magnitude : magnitude, scale, bound);
}

// Empty when every number in the text lies within its scale; else the range
// it should lie in.
std::string beyondIn(std::string text, Scale scale) {
    long bound = kMaxLayoutPixels;
    // The ending "d" applies to the whole text: in "9000,10d" both numbers are held to 8191 and
    // 9000 is refused, while "9000,10" passes under 32767.
    const bool dialogUnits = !text.empty() && text.back() == 'd';
    if (dialogUnits) {
        text.pop_back();
        bound = kMaxLayoutDialogUnits;
    }
    // The test is <= so that an empty text, or the empty last piece of "5,", still gets its turn;
    // to is then the text's size, and from becomes one more, which ends the loop.
    for (size_t from = 0; from <= text.size();) {
        const size_t to = std::min(text.find_first_of(",:", from), text.size());
        if (!partWithin(text, from, to, scale, bound)) return rangeText(scale, bound, dialogUnits);
        from = to + 1;
    }
    return std::string();
}

std::string told(const wxXmlNode& element, const std::string& what, const std::string& text,
                 const std::string& range) {
    return what + " " + layoutTextShown(text) + " on line " + std::to_string(element.GetLineNumber()) +
           " is beyond what a screen holds: " + range;
}

// The numbers the toolkit reads from attributes: a bitmap's default size,
// an id range's size and start, and an index in a name ("NAME[N]") that
// makes the range it names reach that far.
std::string beyondInAttributes(const wxXmlNode& element) {
    const std::string name = element.GetName().utf8_string();
    for (const wxXmlAttribute* a = element.GetAttributes(); a; a = a->GetNext()) {
        const std::string key = a->GetName().utf8_string(), value = a->GetValue().utf8_string();
        std::optional<Scale> scale;
        std::string text = value;
        if (key == "default_size") {
            scale = Scale::Size;
        } else if (name == "ids-range" && (key == "size" || key == "start")) {
            scale = Scale::Count;
        } else if (key == "name" && value.find('[') != std::string::npos) {
            // From the first "[" to the last "]": "ID_A[40000]" yields "40000", which is over
            // 32767 as a count. Without a closing bracket after the opening one there is no index
            // to measure, and the next attribute is taken.
            const size_t open = value.find('['), close = value.rfind(']');
            if (close == std::string::npos || close < open) continue;
            text = value.substr(open + 1, close - open - 1);
            scale = Scale::Count;
        }
        if (!scale) continue;
        const std::string range = beyondIn(text, *scale);
        // The text measured may be just the index, but the message is given the whole value, as it
        // stands in the layout.
        if (!range.empty()) return told(element, name + " " + key, value, range);
    }
    return std::string();
}

std::string beyondInElement(const wxXmlNode& element) {
    std::string found = beyondInAttributes(element);
    if (!found.empty()) return found;
    const std::optional<Scale> scale = scaleOf(element);
    if (!scale) return std::string();
    // Every text in it: the toolkit takes the first, comments passed over.
    for (const wxXmlNode* child = element.GetChildren(); child; child = child->GetNext()) {
        // Child elements are passed over here because the walk visits them on their own.
        if (child->GetType() != wxXML_TEXT_NODE && child->GetType() != wxXML_CDATA_SECTION_NODE) continue;
        const std::string text = child->GetContent().utf8_string();
        const std::string range = beyondIn(text, *scale);
        if (!range.empty()) return told(element, element.GetName().utf8_string(), text, range);
    }
    return std::string();
}

}  // namespace

std::string layoutValueBeyondScreen(const wxXmlNode& root) { return firstRefusedElement(root, beyondInElement); }
