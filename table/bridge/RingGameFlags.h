#pragma once

class ActionMovieContext;
class GameClient;

// The ring game's rest and waiting-list flags of a ring-mode table, sent to
// the foreground movie when they change (nothing for other tables).
void updateRingGameFlags(ActionMovieContext& movie, const GameClient& client);
