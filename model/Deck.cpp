/*
 * Reads the wall counters from two kinds of message that differ here just in their field numbers,
 * and moves the counters as tiles are taken. On an empty wall both takes return false and leave
 * the counters as they are.
 */
#include "model/Deck.h"

#include "model/FieldReader.h"
#include "vtl/Log.h"

namespace {

constexpr int kTileSetSize = 144;

SafePtr<Deck> readDeck(const vtl::Message& message, const char* what, int countField,
                       int frontField, int rearField) {
    FieldReader in(message, what);
    const int16_t front = in.int16(frontField);
    const int16_t rear = in.int16(rearField);
    const int16_t count = in.int16(countField);
    // A count of 100 gives a Reserved of 44.
    return SafePtr<Deck>(new Deck(front, rear, static_cast<int16_t>(kTileSetSize - count)));
}

bool warnEmpty() {
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Error deck size ";
    return false;
}

}  // namespace

SafePtr<Deck> Deck::fromGameState(const vtl::Message& message) {
    return readDeck(message, "game state", 24, 25, 26);
}

SafePtr<Deck> Deck::fromGameOver(const vtl::Message& message) {
    return readDeck(message, "game over", 7, 8, 9);
}

bool Deck::takeFront() {
    if (isEmpty()) return warnEmpty();
    ++Front;
    return true;
}

bool Deck::takeRear() {
    if (isEmpty()) return warnEmpty();
    // With Front and Rear both 5 one tile is left; taking it makes Rear 4, and the wall is empty.
    --Rear;
    return true;
}
