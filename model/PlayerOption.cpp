/*
 * Decodes the choices offered to the user, plain options and ting options, from message records
 * and words them as text. The list functions check the length first and then decode record by
 * record, keeping the order. A ting option holds three parallel lists, so its decoder brings them
 * to one length before building the object.
 */
#include "model/PlayerOption.h"

#include <algorithm>

#include "model/ClientAction.h"
#include "model/FieldReader.h"
#include "model/PlayerAction.h"
#include "model/TileNames.h"
#include "vtl/Log.h"

SafePtr<PlayerOption> PlayerOption::fromMessage(const vtl::Record& record) {
    FieldReader in(record, "option record");
    const int16_t type = in.int16(0);
    // The constructor takes the tile first, though the record has the type in field 0 and the tile
    // in field 1.
    return SafePtr<PlayerOption>(new PlayerOption(in.uint16(1), type));
}

std::string PlayerOption::toString() const {
    return std::string(getPlayerActionName(type)) + ", tile = " +
           tileName(static_cast<int16_t>(tile)) + "(" + objectIdentifier(this) + ")\n";
}

TingOption::TingOption(uint16_t tile, std::vector<uint16_t> waits, std::vector<uint8_t> flags,
                       std::vector<int16_t> fan)
    : tile(tile), waits(std::move(waits)), flags(std::move(flags)), FAN(std::move(fan)) {}

SafePtr<TingOption> TingOption::fromMessage(const vtl::Record& record) {
    FieldReader in(record, "ting option record");
    const uint16_t tile = in.uint16(0);
    std::vector<uint16_t> waits = in.uint16List(1);
    vtl::Bytes flags = in.bytes(2);
    std::vector<int16_t> fan = in.int16List(3);
    // The longest of the three lists is checked, so one oversized list is enough to empty them
    // all; the option itself survives with its tile.
    if (!checkListFits("ting option wait list", std::max({waits.size(), flags.size(), fan.size()}),
                       kMaxWaits))
        return SafePtr<TingOption>(new TingOption(tile, {}, {}, {}));
    // Entry i of each list describes the same wait, so only entries present in all three are kept:
    // 3 waits, 3 flags and 2 fan values leave 2.
    const size_t complete = std::min({waits.size(), flags.size(), fan.size()});
    if (waits.size() != complete || flags.size() != complete || fan.size() != complete) {
        // Logged before the resizing, while the lists still have their received lengths.
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Ting option of " << tileName(static_cast<int16_t>(tile))
                               << " has " << waits.size() << " waits, " << flags.size() << " flags and "
                               << fan.size() << " FAN values; " << complete << " kept";
        waits.resize(complete);
        flags.resize(complete);
        fan.resize(complete);
    }
    return SafePtr<TingOption>(
        new TingOption(tile, std::move(waits), std::move(flags), std::move(fan)));
}

std::string TingOption::toString() const {
    std::string text = tileShortName(static_cast<int16_t>(tile)) + " : [";
    // Takes the shortest length again, so the loop stays in bounds without relying on the
    // decoder's trimming.
    const size_t n = std::min({waits.size(), flags.size(), FAN.size()});
    for (size_t i = 0; i < n; ++i) {
        if (i) text += ",";
        // The flag byte is printed as a character, not as a number: 65 shows as A.
        text += tileShortName(static_cast<int16_t>(waits[i])) + "(" +
                static_cast<char>(flags[i]) + ") FAN = " + std::to_string(FAN[i]);
    }
    return text + "]";
}

PlayerOptionList playerOptionsFromMessage(const vtl::RecordList& records) {
    PlayerOptionList options;
    // A list that does not fit is dropped whole, not cut short, so the caller gets no options at
    // all.
    if (!checkListFits("option list", records.size(), kMaxOptions)) return options;
    for (const vtl::Record& record : records) options.push_back(PlayerOption::fromMessage(record));
    return options;
}

TingOptionList tingOptionsFromMessage(const vtl::RecordList& records) {
    TingOptionList options;
    // As with the plain options, a refused list comes back empty; otherwise option i belongs to
    // record i.
    if (!checkListFits("ting option list", records.size(), kMaxTingOptions)) return options;
    for (const vtl::Record& record : records) options.push_back(TingOption::fromMessage(record));
    return options;
}
