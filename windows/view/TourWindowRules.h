#pragma once

class GameClient;

// Which windows of a tournament seat are on screen in its client's current
// state: the table window and the tournament buy-in window.
struct TourWindows {
    enum class Table { Show, Hide, Keep };
    Table table;
    bool registerShown;
};

TourWindows tourWindowsNow(GameClient& client);
