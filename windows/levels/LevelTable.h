#pragma once
#include <map>
#include <string>

// The level names of the module's own "ZorvLevel.xml", keyed by level
// number. Filled when the module is loaded; the table's seat backs reach it
// through levelName() (table/LevelNames.h).
class LevelTable {
public:
    static LevelTable& instance();

    // Reads the module's copy; nothing is kept when it is missing or broken.
    void load();
    // Reads one file into the table (entries of a later element replace
    // earlier ones); false when the file cannot be parsed.
    bool loadFile(const std::wstring& path);
    void clear() { names_.clear(); }

    // The name of that level, or "".
    std::wstring getLevelName(int id) const;

private:
    std::map<int, std::wstring> names_;
};
