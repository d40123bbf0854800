// The FAN name table ("faninfo.xml"): any file loads or leaves the table
// empty, and every entry the table holds came from an element of the file.
#include <string>

#include "FuzzSupport.h"
#include "XmlInput.h"
#include "dialogs/result/fan/FanNameTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silenceLog(), true);
    (void)quiet;

    const std::wstring path = fuzz::writeInputFile(data, size, "-faninfo.xml");
    FanNameTable table(path);
    const std::string text(reinterpret_cast<const char*>(data), size);
    FUZZ_REQUIRE(table.size() <= text.size() / 4, table.size() << " entries from " << size << " bytes");
    if (table.size() == 0) return 0;
    for (uint32_t id = 0; id <= 0xFFFF; id += 251) (void)table.getName(static_cast<uint16_t>(id));
    // Loading again replaces, never adds.
    const size_t first = table.size();
    table.load(path);
    FUZZ_REQUIRE(table.size() == first, first << " entries, then " << table.size());
    return 0;
}
