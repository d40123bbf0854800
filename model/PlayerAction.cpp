/*
 * Turns action codes into action objects, words them as text and judges a received action against
 * one made here. The switch in create picks the class for a code and createFromOption goes through
 * it, while a ting with its flags has its own factories. The compare methods tell whether a
 * received action echoes this one, takes precedence over it, is some other action or has no
 * bearing on it. The range tests rest on the numbering of the action codes.
 */
#include "model/PlayerAction.h"

#include "model/Hand.h"
#include "model/PlayerOption.h"
#include "model/TileNames.h"

namespace {

// Name of each code and the words of its text after "P<seat>" (a verb
// before the tile's name for the actions with a tile).
struct ActionName {
    int code;
    const char* name;
    const char* words;
};

// The words bring their own spaces and, for actions without a tile, their own full stop, because
// the text is plain concatenation: seat 2 with PAT_PENG gives "P2", " pengs ", the tile name and
// ".".
const ActionName kActionNames[] = {
    {PAT_QUIT_GAME, "PAT_QUIT_GAME", " quits game."},
    {PAT_DISCARD_TILE, "PAT_DISCARD_TILE", " discards "},
    {PAT_DICHI, "PAT_DICHI", " di-chis "},
    {PAT_ZHONGCHI, "PAT_ZHONGCHI", " zhong-chis "},
    {PAT_GAOCHI, "PAT_GAOCHI", " gao-chis "},
    {PAT_PENG, "PAT_PENG", " pengs "},
    {PAT_SELF_MINGGANG, "PAT_SELF_MINGGANG", " zi-ming-gangs "},
    {PAT_OTHER_MINGGANG, "PAT_OTHER_MINGGANG", " ta-ming-gangs "},
    {PAT_ANGANG, "PAT_ANGANG", " an-gangs "},
    {PAT_TING, "PAT_TING", " tings and discards "},
    {PAT_HU, "PAT_HU", " hus "},
    {PAT_GIVEUP_OPTION, "PAT_GIVEUP_OPTION", " gives up his options."},
    {PAT_START_AUTOPLAY, "PAT_START_AUTOPLAY", " starts to auto-play. "},
    {PAT_STOP_AUTOPLAY, "PAT_STOP_AUTOPLAY", " stops auto-playing."},
    {PAT_DRAW_TILE, "PAT_DRAW_TILE", " draws "},
};

const ActionName* findAction(int code) {
    for (const ActionName& entry : kActionNames)
        if (entry.code == code) return &entry;
    return nullptr;
}

// An unknown code gives no words, so the action's text is then just "P2" for seat 2.
const char* wordsOf(int code) {
    const ActionName* entry = findAction(code);
    return entry ? entry->words : "";
}

bool isChow(int code) { return code == PAT_DICHI || code == PAT_ZHONGCHI || code == PAT_GAOCHI; }

}  // namespace

std::string getPlayerActionName(int code) {
    const ActionName* entry = findAction(code);
    return entry ? entry->name : "Invalid Player Action";
}

bool isGameAction(int code) {
    return (code >= PAT_DISCARD_TILE && code <= PAT_GIVEUP_OPTION) || code == PAT_DRAW_TILE;
}

bool actionCarriesTile(int code) {
    return (code >= PAT_DISCARD_TILE && code <= PAT_HU) || code == PAT_DRAW_TILE;
}

// The seat is narrowed to 8 bits, so only 0..255 survive unchanged; -1 would read back as 255.
PlayerAction::PlayerAction(int seat, int type, uint16_t tile)
    : seat_(static_cast<uint8_t>(seat)), type_(type), tile_(tile) {}

std::string PlayerAction::toString() const { return "P" + std::to_string(seat_) + wordsOf(type_); }

std::string PlayerAction::tileText(const char* verb) const {
    return "P" + std::to_string(seat_) + verb + tileName(getTileCode()) + ".";
}

std::string TileAction::toString() const { return tileText(wordsOf(getType())); }

std::ostream& operator<<(std::ostream& out, const PlayerAction& action) {
    return out << action.toString();
}

// Actions without a tile drop the argument, so their getTile gives 0 whatever was passed.
SafePtr<PlayerAction> PlayerAction::create(int code, int seat, uint16_t tile) {
    switch (code) {
        case PAT_QUIT_GAME: return new QuitGameAction(seat);
        case PAT_DISCARD_TILE: return new DiscardAction(seat, tile);
        case PAT_DICHI: return new DiChiAction(seat, tile);
        case PAT_ZHONGCHI: return new ZhongChiAction(seat, tile);
        case PAT_GAOCHI: return new GaoChiAction(seat, tile);
        case PAT_PENG: return new PengAction(seat, tile);
        case PAT_SELF_MINGGANG: return new SelfMingGangAction(seat, tile);
        case PAT_OTHER_MINGGANG: return new OtherMingGangAction(seat, tile);
        case PAT_ANGANG: return new AnGangAction(seat, tile);
        case PAT_TING: return new TingAction(seat, tile, 0, 0);
        case PAT_HU: return new HuAction(seat, tile);
        case PAT_GIVEUP_OPTION: return new GiveUpOptionAction(seat);
        case PAT_START_AUTOPLAY: return new StartAutoPlayAction(seat);
        case PAT_STOP_AUTOPLAY: return new StopAutoPlayAction(seat);
        default: return SafePtr<PlayerAction>();
    }
}

SafePtr<PlayerAction> PlayerAction::createFromOption(const PlayerOption& option, int seat) {
    // Ting (44) lies between the two accepted parts and is left out; TingAction::fromOption builds
    // it from its own option type, with the flags.
    bool offered = (option.type >= PAT_DISCARD_TILE && option.type <= PAT_ANGANG) ||
                   option.type == PAT_HU;
    return offered ? create(option.type, seat, option.tile) : SafePtr<PlayerAction>();
}

// The order of the tests is the precedence of claims: hu beats peng and gang, and these beat a
// chi. For a peng of seat 1, a received hu gives Overridden, the same peng of seat 1 gives Echo,
// and a discard of seat 3 gives OtherAction.
int TileAction::compare(const PlayerAction& received) const {
    int r = received.getType();
    if (!isGameAction(r)) return NotComparable;
    // Neither seat nor tile is looked at here; the kind of the received action alone decides.
    if (isChow(getType()) && (r == PAT_HU || r == PAT_PENG || r == PAT_OTHER_MINGGANG))
        return Overridden;
    if ((getType() == PAT_PENG || getType() == PAT_OTHER_MINGGANG) && r == PAT_HU)
        return Overridden;
    bool sameTile = received.getTile() == getTile();
    // No kind outranks a hu, so only another seat's hu on the same tile overrides it; a hu on a
    // different tile is OtherAction, even from the same seat.
    if (getType() == PAT_HU) {
        if (r != PAT_HU || !sameTile) return OtherAction;
        return received.getSeat() == getSeat() ? Echo : Overridden;
    }
    return r == getType() && received.getSeat() == getSeat() && sameTile ? Echo : OtherAction;
}

// The type is tested before the seat, so for a pending 47 a received 48 is OtherAction from
// whichever seat, while a 47 from another seat is NotComparable.
int AutoPlayAction::compare(const PlayerAction& received) const {
    int r = received.getType();
    if (isGameAction(r)) return NotComparable;
    if (r != getType()) return OtherAction;
    return received.getSeat() == getSeat() ? Echo : NotComparable;
}

std::string DrawAction::toString() const {
    return tileText(fromFront_ == 1 ? wordsOf(PAT_DRAW_TILE) : " draws (from tail) ");
}

SafePtr<TingAction> TingAction::create(int seat, uint16_t tile, uint8_t autoGang,
                                       uint8_t ziMoOnly) {
    return new TingAction(seat, tile, autoGang, ziMoOnly);
}

SafePtr<TingAction> TingAction::fromOption(const TingOption& option, int seat, const Hand& hand,
                                           uint8_t autoGang, uint8_t ziMoOnly) {
    // The option names only a kind of tile, so the action takes the code of the actual tile found
    // in the hand.
    TilePtr tile = hand.getTileOfKind(tileCodeFromWire(option.tile));
    if (!tile || !isValidTileCode(tile->getCode())) return SafePtr<TingAction>();
    return create(seat, static_cast<uint16_t>(tile->getCode()), autoGang, ziMoOnly);
}
