#pragma once
#include <cstdint>

#include "vtl/Message.h"
#include "vtl/SafeReferenced.h"

// The wall counters: tiles are taken from the front and, for replacement
// draws, from the tail; the wall is empty when Rear < Front.
class Deck : public vtl::SafeReferenced {
public:
    Deck() = default;
    Deck(int16_t front, int16_t rear, int16_t reserved)
        : Front(front), Rear(rear), Reserved(reserved) {}

    static SafePtr<Deck> fromGameState(const vtl::Message& message);  // deal, game sync
    static SafePtr<Deck> fromGameOver(const vtl::Message& message);

    bool isEmpty() const { return Rear < Front; }
    bool takeFront();
    bool takeRear();

    int16_t Front = 0;
    int16_t Rear = 0;
    int16_t Reserved = 0;  // 144 minus the tile count the server sends
};
