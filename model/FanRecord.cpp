/*
 * Reads scoring items from the game-over message, keeps them in order in a pattern and writes both
 * as text. addRecord relies on FANRecordOrder both to place a record and to spot a duplicate, and
 * the pattern's text forms follow that order. The long forms get item names through getFanName, so
 * a name is empty until a lookup is registered.
 */
#include "model/FanRecord.h"

#include "model/FanNames.h"
#include "model/FieldReader.h"
#include "model/TileNames.h"
#include "vtl/Text.h"

std::string tileCodeNames(const std::vector<uint16_t>& codes) {
    std::string text;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i) text += ",";
        text += tileName(static_cast<int16_t>(codes[i]));
    }
    return text;
}

SafePtr<FANRecord> FANRecord::fromMessage(const vtl::Record& record) {
    FieldReader in(record, "FAN record");
    const uint16_t id = in.uint16(0, kNoId);
    const int16_t value = in.int16(1);
    std::vector<uint16_t> tiles = in.uint16List(2);
    // A tile list that does not fit is dropped whole; the record keeps its id and value.
    if (!checkListFits("FAN tile list", tiles.size(), kMaxFanTiles)) tiles.clear();
    return SafePtr<FANRecord>(new FANRecord(id, value, std::move(tiles)));
}

std::string FANRecord::toString() const {
    return "FAN = " + std::to_string(id_) + "-(" + std::to_string(value_) + ") --- " +
           tileCodeNames(tiles_);
}

std::string FANRecord::toLongString() const {
    return "{name=" + vtl::toAnsi(getFanName(id_)) + "/" + std::to_string(id_) +
           ",fan=" + std::to_string(value_) + ",tiles=[" + tileCodeNames(tiles_) + "]}";
}

bool FANRecordOrder::operator()(const FANRecordPtr& a, const FANRecordPtr& b) const {
    if (a->getValue() != b->getValue()) return a->getValue() > b->getValue();
    if (a->getId() != b->getId()) return a->getId() < b->getId();
    const auto& ta = a->getTiles();
    const auto& tb = b->getTiles();
    // Two records without tiles give false either way round, so they count as equal. So do two
    // that share value, id and first tile, whatever tiles come after.
    if (ta.empty() || tb.empty()) return !ta.empty() && tb.empty();
    return ta.front() < tb.front();
}

bool HUPattern::addRecord(const FANRecordPtr& record) {
    // The null test comes first because the order follows the pointers untested.
    return record && FANRecords.insert(record).second;
}

const char* HUPattern::typeName(int32_t type) {
    switch (type) {
        case 0: return "Normal";
        case 1: return "QiDui";
        case 2: return "ShiSanYao";
        case 3: return "QuanBuKao";
        default: return "ZuHeLong";
    }
}

std::string HUPattern::toString() const {
    std::string text = "HUPatten = " + std::to_string(HUType) + " --- ";
    for (const FANRecordPtr& record : FANRecords) text += record->toString() + " ";
    return text;
}

std::string HUPattern::toLongString() const {
    std::string text = std::string("HUType=") + typeName(HUType) + "\nFANRecords={\n";
    for (const FANRecordPtr& record : FANRecords) text += "\t" + record->toLongString() + "\n";
    return text + "}\n";
}
