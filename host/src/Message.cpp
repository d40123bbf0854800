/*
 * Turns a message into text and back, and compares messages. The text begins with the type,
 * followed by routing ids such as gt=1 and by the record's fields, for which the base class and
 * the cursor do the work. Parsing stops at the first fault, returning null with the reason in
 * error.
 */
#include "vtl/Message.h"

#include <cstdio>
#include <limits>

#include "FieldText.h"

namespace vtl {

std::string Message::toString(const std::string& separator) const {
    char head[16];
    // Going through uint16_t first keeps a negative type at four digits: -1 prints as 0xFFFF.
    // fromString reverses the cast.
    std::snprintf(head, sizeof head, "0x%04X", static_cast<unsigned>(static_cast<uint16_t>(type_)));
    std::string out = head;
    auto id = [&](const char* key, int64_t value) {
        // An id of zero is left out, while a negative one is printed.
        if (value) out += separator + key + "=" + std::to_string(value);
    };
    id("gt", gameTypeID_);
    id("se", seriesID_);
    id("to", tourID_);
    id("ss", sessionID_);
    id("gm", gameID_);
    if (!empty()) out += separator + fieldsToString(separator);
    return out;
}

namespace {
// "gt=1" and the like; false with the cursor's reason when it is not valid.
bool readRoutingId(fieldtext::Cursor& cursor, const std::string& key, Message& m) {
    long long value = 0;
    if (!cursor.readInteger(value, true)) return false;
    // Session and game ids are 64 bits wide; the others must fit 32 bits before they are cast.
    // 3000000000 is thus accepted for gm and refused for gt.
    bool wide = key == "ss" || key == "gm";
    if (!wide && (value < std::numeric_limits<int32_t>::min() ||
                  value > std::numeric_limits<int32_t>::max()))
        return cursor.fail("routing id out of range");
    if (key == "gt") m.setGameTypeID(static_cast<int32_t>(value));
    else if (key == "se") m.setSeriesID(static_cast<int32_t>(value));
    else if (key == "to") m.setTourID(static_cast<int32_t>(value));
    else if (key == "ss") m.setSessionID(value);
    else if (key == "gm") m.setGameID(value);
    else return cursor.fail("unknown routing id '" + key + "'");
    return true;
}
}  // namespace

SafePtr<Message> Message::fromString(const std::string& text, std::string& error) {
    fieldtext::Cursor cursor(text);
    if (cursor.atEnd()) {
        error = "empty message";
        return nullptr;
    }
    unsigned long long type = 0;
    if (!cursor.readUnsigned(type)) {
        error = "message type expected at column 1";
        return nullptr;
    }
    if (type > 0xffff) {
        error = "message type out of range";
        return nullptr;
    }
    SafePtr<Message> message(new Message(static_cast<int16_t>(static_cast<uint16_t>(type))));
    while (!cursor.atEnd()) {
        size_t itemStart = cursor.position();
        std::string key = cursor.word(":=");
        bool ok;
        if (!key.empty() && cursor.take('=')) {
            ok = readRoutingId(cursor, key, *message);
        } else {
            // Without an = after it, the word belongs to a field, so the cursor goes back for
            // readField to see the item from its start.
            cursor.rewind(itemStart);
            ok = cursor.readField(*message);
        }
        if (!ok) {
            error = cursor.error();
            return nullptr;
        }
    }
    return message;
}

bool Message::matches(const Message& pattern) const {
    if (type_ != pattern.type_) return false;
    // A zero in the pattern accepts any id, so the test is one-sided: a pattern with gt 0 matches
    // a message with gt 5, but not the reverse. The type has no such wildcard.
    auto same = [](int64_t mine, int64_t wanted) { return wanted == 0 || mine == wanted; };
    return same(gameTypeID_, pattern.gameTypeID_) && same(seriesID_, pattern.seriesID_) &&
           same(tourID_, pattern.tourID_) && same(sessionID_, pattern.sessionID_) &&
           same(gameID_, pattern.gameID_) && Record::matches(pattern);
}

bool Message::operator==(const Message& o) const {
    return type_ == o.type_ && gameTypeID_ == o.gameTypeID_ && seriesID_ == o.seriesID_ &&
           tourID_ == o.tourID_ && sessionID_ == o.sessionID_ && gameID_ == o.gameID_ &&
           Record::operator==(o);
}

}  // namespace vtl
