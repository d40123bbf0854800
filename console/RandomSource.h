#pragma once
#include <cstdint>
#include <memory>
#include <random>

// A seeded source of pseudo-random numbers, owned by whoever draws from it,
// so that one draw never disturbs another's sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(uint32_t value) = 0;
    virtual uint32_t next() = 0;
};

// The ordinary one.
class SeededRandom : public RandomSource {
public:
    void seed(uint32_t value) override { engine_.seed(value); }
    uint32_t next() override { return static_cast<uint32_t>(engine_()); }

private:
    std::minstd_rand engine_;
};
