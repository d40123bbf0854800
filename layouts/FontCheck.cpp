#include "layouts/FontCheck.h"

#include <cmath>
#include <optional>

#include <wx/font.h>
#include <wx/fontmap.h>
#include <wx/settings.h>
#include <wx/xml/xml.h>

#include "layouts/Walk.h"

namespace {

// The weights by name the loader knows that GTK's style sheets take (its
// "extraheavy" is 1000).
constexpr const char* kWeightNames[] = {"thin",     "extralight", "light", "normal", "medium",
                                        "semibold", "bold",       "extrabold", "heavy"};
constexpr const char* kStyles[] = {"normal", "italic", "slant"};
constexpr const char* kFamilies[] = {"default", "decorative", "roman", "script", "swiss", "modern", "teletype"};

struct SystemFont {
    const char* name;
    wxSystemFont font;
};

constexpr SystemFont kSystemFonts[] = {
    {"wxSYS_OEM_FIXED_FONT", wxSYS_OEM_FIXED_FONT},       {"wxSYS_ANSI_FIXED_FONT", wxSYS_ANSI_FIXED_FONT},
    {"wxSYS_ANSI_VAR_FONT", wxSYS_ANSI_VAR_FONT},         {"wxSYS_SYSTEM_FONT", wxSYS_SYSTEM_FONT},
    {"wxSYS_DEVICE_DEFAULT_FONT", wxSYS_DEVICE_DEFAULT_FONT}, {"wxSYS_SYSTEM_FIXED_FONT", wxSYS_SYSTEM_FIXED_FONT},
    {"wxSYS_DEFAULT_GUI_FONT", wxSYS_DEFAULT_GUI_FONT},
};

// Windows nest no deeper than a layout; this only ends a walk up for certain.
constexpr int kMaxInheritance = 128;

std::optional<wxSystemFont> systemFont(const wxString& name) {
    for (const SystemFont& known : kSystemFonts)
        if (name == known.name) return known.font;
    return std::nullopt;
}

int systemPoints(wxSystemFont font) { return wxSystemSettings::GetFont(font).GetPointSize(); }

// A decimal as the loader reads it (C locale, the whole text); none for an
// empty text, which it takes as absent.
struct Decimal {
    bool given = false;
    bool read = false;
    double value = 0;
};

Decimal decimalOf(const wxXmlNode* property) {
    Decimal d;
    const wxString text = layoutPropertyText(property);
    if (text.empty()) return d;
    d.given = true;
    d.read = text.ToCDouble(&d.value);
    return d;
}

bool isSizeWithin(double points) { return points == -1 || (points > 0 && points < kMaxLayoutFontPoints); }

// The window a window's font comes from: the nearest window holding it (the
// sizers and their items between lie in the layout only).
const wxXmlNode* parentWindow(const wxXmlNode& window) {
    for (const wxXmlNode* node = window.GetParent(); node; node = node->GetParent()) {
        const wxString className = layoutObjectClass(*node);
        if (className.empty() && node->GetName() != "object") return nullptr;
        if (isLayoutWindowClass(className)) return node;
    }
    return nullptr;
}

int fontPoints(const wxXmlNode& window, const wxXmlNode& font, int depth);

// The size of the font a window has when it is made: a frame has the
// system's; another window its parent's, when the layout gave the parent one
// (as "font", which its windows inherit), else the system's.
int inheritedPoints(const wxXmlNode& window, int depth) {
    const int system = systemPoints(wxSYS_DEFAULT_GUI_FONT);
    if (depth > kMaxInheritance || layoutObjectClass(window) == "wxFrame") return system;
    const wxXmlNode* parent = parentWindow(window);
    if (!parent) return system;
    if (const wxXmlNode* font = layoutProperty(*parent, "font")) return fontPoints(*parent, *font, depth + 1);
    return inheritedPoints(*parent, depth + 1);
}

// What a font is made from besides its own values: a system font, or the
// window's font; none when it is made from its values alone.
std::optional<int> basePoints(const wxXmlNode& window, const wxXmlNode& font, int depth) {
    if (const wxXmlNode* sysfont = layoutProperty(font, "sysfont")) {
        const std::optional<wxSystemFont> system = systemFont(layoutPropertyText(sysfont));
        if (system) return systemPoints(*system);
        return std::nullopt;
    }
    if (layoutPropertyText(layoutProperty(font, "inherit")) == "1") return inheritedPoints(window, depth);
    return std::nullopt;
}

// The whole points the toolkit gives the font, as it computes them.
int fontPoints(const wxXmlNode& window, const wxXmlNode& font, int depth) {
    const Decimal size = decimalOf(layoutProperty(font, "size"));
    const bool sized = size.given && size.read && size.value > 0;
    const std::optional<int> base = basePoints(window, font, depth);
    if (sized) return static_cast<int>(std::lround(size.value));
    if (!base) return systemPoints(wxSYS_DEFAULT_GUI_FONT);
    const Decimal relative = decimalOf(layoutProperty(font, "relativesize"));
    if (relative.given && relative.read) return static_cast<int>(*base * relative.value);
    return *base;
}

class FontCheck {
public:
    FontCheck(const wxXmlNode& window, const wxXmlNode& font, const std::string& property)
        : window_(window), font_(font), property_(property) {}

    std::string refusal() {
        return firstOf({&FontCheck::size, &FontCheck::style, &FontCheck::weight, &FontCheck::family,
                        &FontCheck::encoding, &FontCheck::base, &FontCheck::relativeSize});
    }

private:
    using Check = std::string (FontCheck::*)();

    std::string firstOf(std::initializer_list<Check> checks) {
        for (Check check : checks) {
            std::string found = (this->*check)();
            if (!found.empty()) return found;
        }
        return std::string();
    }

    std::string refused(const char* name, const wxXmlNode& element, const std::string& why) const {
        return layoutValueNotTaken(window_, property_ + " " + name, element, why);
    }

    // The property's text, when it has one; the element is kept for the told line.
    bool given(const char* name) {
        element_ = layoutProperty(font_, name);
        text_ = layoutPropertyText(element_);
        return !text_.empty();
    }

    std::string size() {
        if (!given("size")) return std::string();
        double points = 0;
        if (!text_.ToCDouble(&points) || !isSizeWithin(points))
            return refused("size", *element_, "-1 (the default) or above 0 and below 100 points");
        return std::string();
    }

    std::string style() {
        if (!given("style") || isOneOf(text_, kStyles)) return std::string();
        return refused("style", *element_, "normal, italic or slant");
    }

    std::string weight() {
        if (!given("weight")) return std::string();
        long number = 0;
        const bool hundreds = text_.ToLong(&number) && number >= 100 && number <= 900 && number % 100 == 0;
        if (hundreds || isOneOf(text_, kWeightNames)) return std::string();
        return refused("weight", *element_,
                       "GTK's style sheets take 100 to 900 in hundreds, or thin, extralight, light, normal, medium, "
                       "semibold, bold, extrabold or heavy");
    }

    std::string family() {
        if (!given("family") || isOneOf(text_, kFamilies)) return std::string();
        return refused("family", *element_, "default, decorative, roman, script, swiss, modern or teletype");
    }

    // The loader's own mapper asks the user for a charset it does not know.
    std::string encoding() {
        if (!given("encoding")) return std::string();
        if (wxFontMapperBase::Get()->wxFontMapperBase::CharsetToEncoding(text_, false) != wxFONTENCODING_SYSTEM)
            return std::string();
        return refused("encoding", *element_, "a charset the toolkit knows by its name");
    }

    std::string base() {
        const wxXmlNode* sysfont = layoutProperty(font_, "sysfont");
        const wxXmlNode* inherit = layoutProperty(font_, "inherit");
        if (sysfont && inherit) return refused("inherit", *inherit, "a font is a system font or inherited, not both");
        const wxXmlNode* relative = layoutProperty(font_, "relativesize");
        const Decimal size = decimalOf(layoutProperty(font_, "size"));
        if (relative && size.read && size.value > 0 && basePoints(window_, font_, 0))
            return refused("relativesize", *relative, "a font has a size or a relative size, not both");
        return std::string();
    }

    std::string relativeSize() {
        if (!given("relativesize")) return std::string();
        double scale = 0;
        const bool read = text_.ToCDouble(&scale);
        if (read && std::isfinite(scale) && scale > 0 && scale <= kMaxLayoutFontScale) {
            const Decimal size = decimalOf(layoutProperty(font_, "size"));
            if (size.read && size.value > 0) return std::string();
            const std::optional<int> base = basePoints(window_, font_, 0);
            if (!base) return std::string();  // not read: the font is made from its own values
            const int points = static_cast<int>(*base * scale);
            if (points >= 1 && points < kMaxLayoutFontPoints) return std::string();
            return refused("relativesize", *element_,
                           "the font it is relative to (" + std::to_string(*base) + " points) made " +
                               std::to_string(points) + " points, where above 0 and below 100 are taken");
        }
        return refused("relativesize", *element_, "above 0 and up to 100 times the font it is relative to");
    }

    const wxXmlNode& window_;
    const wxXmlNode& font_;
    const std::string property_;
    const wxXmlNode* element_ = nullptr;
    wxString text_;
};

}  // namespace

std::string layoutFontRefused(const wxXmlNode& window, const wxXmlNode& font, const std::string& property) {
    return FontCheck(window, font, property).refusal();
}
