// The system panel's buttons: strips of 84 x 28 parts; the cashier's has a
// fifth part, which the panel leaves unused.
#include "BitmapCatalogue.h"
#include "ButtonStrip.h"

namespace {

constexpr int kPartWidth = 84;
constexpr int kPartHeight = 28;

WindowBitmap systemStrip(const char* file, int parts, const char* word, const char* what) {
    return buttonStrip(file, parts, kPartWidth, kPartHeight, letteredFace(word), what);
}

const BitmapRegistration registration({
    systemStrip("mahjongcashier.bmp", 5, "CASHIER", "system button: the in-game rebuy window"),
    systemStrip("mahjonghistory.bmp", 4, "HISTORY", "system button: the tournament's status in the lobby"),
    systemStrip("mahjongautoplay.bmp", 4, "AUTO", "system button: automatic play"),
    systemStrip("mahjongexit.bmp", 4, "EXIT", "system button: leave the table"),
});

}  // namespace
