#pragma once
// Tells, one line each, what the game clients hand their views: every client
// action and every tournament notice. For a tool that looks on from outside,
// such as the development host, which prints them; the clients and their
// views do not notice it.
#include <string>

class ClientAction;

// Receives one line about the client of `session`.
using ClientLineSink = void (*)(void* context, const void* session, const char* line);

// Watches every client of the game manager that is not watched yet; a null
// sink stops every watch. Clients made later are watched at the next call.
// Each call also notes the views the clients have then.
void watchClients(ClientLineSink sink, void* context);

// Tells, one line each, every view noted by the watch that still exists,
// whether or not its client does: "view not deleted: GameClientView".
void tellLiveViews(ClientLineSink sink, void* context);

// The line of one client action: "Timeout , autoretry =2", "P1 is ready" ...
std::string describeClientAction(const ClientAction& action);

// The same as plain C entries that the development host finds by name.
extern "C" __attribute__((visibility("default"))) void mahjong_watch_clients(ClientLineSink sink,
                                                                             void* context);
extern "C" __attribute__((visibility("default"))) void mahjong_tell_live_views(ClientLineSink sink,
                                                                               void* context);
