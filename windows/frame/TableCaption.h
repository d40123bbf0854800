#pragma once
#include <string>

class GameClient;

// What names a table: the caption its title movie shows and the title of its
// window, composed from the records of the client's session.
struct TableCaption {
    std::wstring caption;  // "name, text"
    std::wstring title;    // " name text"
};

// The name of the table: a tournament's (or, for a seat whose tournament
// record has no name, its tournament information's), or a ring game's game
// type; empty without a record.
std::wstring tableName(GameClient& client);

// The name, with the text of the client's session record after it when it
// has one.
TableCaption composeTableCaption(GameClient& client);
