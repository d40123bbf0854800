/*
 * Turns an XML sound description into SoundItem records. readSoundItems() loads the document under
 * the depth and size limits, walks the root's direct children and hands each "Item" element to
 * readItem(), which reads the attributes and checks them against the key's ranges. A bad item is
 * dropped without giving up the rest.
 */
#include "table/sound/SoundDescriptionReader.h"

#include <climits>
#include <utility>

#include <wx/xml/xml.h>

#include "table/sound/SoundKey.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/XmlFile.h"

namespace {

// A root of items: anything nested further, or a file of a size no sound
// description comes near, is refused unread.
constexpr size_t kMaxDepth = 8;
constexpr size_t kMaxBytes = 1 << 20;

// Succeeds only if the whole text is a decimal number within 32 bits; otherwise value is left
// untouched. The range test matters where long has 64 bits.
bool readNumber(const wxXmlNode& node, const char* name, int32_t& value) {
    wxString text;
    long v = 0;
    if (!node.GetAttribute(name, &text) || !text.ToLong(&v, 10) || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t readGender(const wxXmlNode& node) {
    wxString text;
    if (!node.GetAttribute("Gender", &text)) return parseSoundGender(nullptr);
    const std::wstring wide = text.ToStdWstring();
    return parseSoundGender(&wide);
}

// The list's items stay out of the tables, so their SubType may be any number.
bool fitsTheKey(const SoundItem& item) {
    // With Type 4 and Gender 0, SubType 256 would spill into the Type bits and give 0x5000, the
    // key of Type 5, SubType 0.
    return item.type == SOUND_LIST || soundKeyFits(item.type, item.subType, item.gender);
}

bool readItem(const wxXmlNode& node, SoundItem& item) {
    wxString sound;
    // An empty name would name the resource folder itself.
    if (!node.GetAttribute("Sound", &sound) || sound.empty()) return false;
    if (!readNumber(node, "Type", item.type)) return false;
    item.sound = vtl::toAnsi(sound.ToStdWstring());
    // Unlike Type, SubType is optional: absent or unparsable text means 0.
    if (!readNumber(node, "SubType", item.subType)) item.subType = 0;
    item.gender = readGender(node);
    if (!fitsTheKey(item)) {
        VTL_LOG(vtl::kLogError) << "Sound item outside the key's ranges, skipped: Sound = "
                                << vtl::escapeForLog(item.sound) << ", Type = " << item.type
                                << ", SubType = " << item.subType;
        return false;
    }
    return true;
}

}  // namespace

int32_t parseSoundGender(const std::wstring* text) {
    if (!text || *text == L"Common" || *text == L"COMMON") return SOUND_COMMON;
    if (*text == L"male" || *text == L"Male" || *text == L"MALE") return SOUND_MALE;
    return SOUND_OTHER_VOICE;
}

bool readSoundItems(const std::wstring& path, std::vector<SoundItem>& out) {
    wxXmlDocument document;
    if (!vtl::loadXmlFile(path, kMaxDepth, kMaxBytes, document)) return false;
    std::vector<SoundItem> read;
    const wxXmlNode* root = document.GetRoot();
    if (root && root->GetName() == "Items") {
        for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
            if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "Item") continue;
            SoundItem item;
            if (readItem(*child, item)) read.push_back(std::move(item));
        }
    }
    // Replaced only after a successful load; a root other than "Items" therefore leaves out empty.
    out = std::move(read);
    return true;
}
