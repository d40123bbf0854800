#pragma once
#include <map>
#include <string>

// The level names of the lobby's "ZorvLevel.xml", keyed by the level id as
// the file writes it ("7" and "07" are different keys). Read once, on first
// use; the ranking panel and the rank-info movie look names up here.
class ZorvLevelTable {
public:
    // The process's table; the first call reads the lobby's file.
    static ZorvLevelTable& instance();

    // Reads the file at path; a failed read shows "Fail" through the host's
    // message boxes and leaves the table empty.
    explicit ZorvLevelTable(const std::wstring& path);
    virtual ~ZorvLevelTable();

    // The name stored for exactly that id text, or "".
    std::wstring getName(const std::wstring& id) const;
    // Drops every entry, then reads the file; false when it cannot be read.
    bool load(const std::wstring& path);
    // Keeps the first name of an id; always true.
    bool add(const std::wstring& id, const std::wstring& name);

    // The lobby's copy of the file; "" when the host has no lobby folder.
    static std::wstring lobbyPath();

private:
    std::map<std::wstring, std::wstring> names_;
};
