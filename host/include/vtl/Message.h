#pragma once
#include <cstdint>
#include <string>

#include "vtl/Record.h"
#include "vtl/SafeReferenced.h"

namespace vtl {

// A server message or request: a type, the routing ids and numbered fields.
// Text form (what logs show and scenario files hold):
//   0x0036 gt=1 ss=77 gm=9001 0:u8=1 1:u16s=[3,4] 2:recs=[{0:u8=2}]
// Routing ids that are 0 may be left out; fromString reads what toString writes.
class Message : public SafeReferenced, public Record {
public:
    explicit Message(int16_t type = 0) : type_(type) {}

    int16_t getType() const { return type_; }
    void setType(int16_t type) { type_ = type; }
    int32_t getGameTypeID() const { return gameTypeID_; }
    void setGameTypeID(int32_t v) { gameTypeID_ = v; }
    int32_t getSeriesID() const { return seriesID_; }
    void setSeriesID(int32_t v) { seriesID_ = v; }
    int32_t getTourID() const { return tourID_; }
    void setTourID(int32_t v) { tourID_ = v; }
    int64_t getSessionID() const { return sessionID_; }
    void setSessionID(int64_t v) { sessionID_ = v; }
    int64_t getGameID() const { return gameID_; }
    void setGameID(int64_t v) { gameID_ = v; }

    std::string toString(const std::string& separator = " ") const;

    // Parses the text form. Null with a reason when the text is not a message;
    // nothing half-parsed is returned.
    static SafePtr<Message> fromString(const std::string& text, std::string& error);

    // The type and routing ids given in `pattern` (non-zero) and all of its
    // fields are equal here.
    bool matches(const Message& pattern) const;

    bool operator==(const Message& o) const;
    bool operator!=(const Message& o) const { return !(*this == o); }

private:
    int16_t type_;
    int32_t gameTypeID_ = 0;
    int32_t seriesID_ = 0;
    int32_t tourID_ = 0;
    int64_t sessionID_ = 0;
    int64_t gameID_ = 0;
};

using MessagePtr = SafePtr<Message>;

}  // namespace vtl
