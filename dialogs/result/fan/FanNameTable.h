#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The names of the scoring items (FAN) by id, read once from the module's
// "faninfo.xml": root "FanName", one child element a FAN with the attributes
// "ID" (decimal) and "Name".
class FanNameTable {
public:
    // The module's table, loaded from its resources on first use.
    static FanNameTable& instance();

    // A table loaded from that file (empty when it cannot be read).
    explicit FanNameTable(const std::wstring& path);
    virtual ~FanNameTable();
    FanNameTable(const FanNameTable&) = delete;
    FanNameTable& operator=(const FanNameTable&) = delete;

    // Replaces the entries by those of the file; false, with one log line,
    // when the file is missing, unreadable, beyond a table's size or depth,
    // does not parse or its root is not "FanName" (the table is then empty).
    bool load(const std::wstring& path);

    // The name of the first entry with that id; empty when none has it.
    std::wstring getName(uint16_t fanId) const;

    size_t size() const { return entries_.size(); }

    // The full path of the module's "faninfo.xml"; empty when the host has
    // no resources for the module or the file is missing.
    static std::wstring resourcePath();

private:
    std::vector<std::pair<uint16_t, std::wstring>> entries_;
};
