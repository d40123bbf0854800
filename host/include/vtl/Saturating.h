#pragma once
#include <cstdint>
#include <limits>

namespace vtl {

// The server's amounts are outside input: whatever the module computes with
// them (sums, differences, products, negations, averages) stops at the ends
// of the type instead of overflowing. Work is done in 128 bits where a
// product or a sum of several is needed, then clamped once.

// A wide value kept inside the range of T.
template <class T>
T clampedTo(__int128 value) {
    if (value > static_cast<__int128>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (value < static_cast<__int128>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

inline int64_t saturatingAdd(int64_t a, int64_t b) { return clampedTo<int64_t>(__int128(a) + b); }
inline int64_t saturatingSubtract(int64_t a, int64_t b) { return clampedTo<int64_t>(__int128(a) - b); }
inline int64_t saturatingMultiply(int64_t a, int64_t b) { return clampedTo<int64_t>(__int128(a) * b); }
// The lowest value has no opposite: it gives the highest.
inline int64_t saturatingNegate(int64_t a) { return clampedTo<int64_t>(-__int128(a)); }
// The absolute value, exact for every value.
inline uint64_t magnitudeOf(int64_t a) { return a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a); }
// a x b / divisor, the product whole, the quotient truncated toward zero and
// then clamped; 0 for a divisor of 0.
inline int64_t scaledQuotient(int64_t a, int64_t b, int64_t divisor) {
    if (divisor == 0) return 0;
    return clampedTo<int64_t>(__int128(a) * b / divisor);
}

// A sum of any number of amounts, exact until it is read.
class WideSum {
public:
    WideSum& add(int64_t value) {
        sum_ += value;
        return *this;
    }
    int64_t value() const { return clampedTo<int64_t>(sum_); }
    // The whole sum, for a share of it in floating point.
    double toDouble() const { return static_cast<double>(sum_); }
    // The sum over count, truncated toward zero; `otherwise` for no count.
    int64_t average(int64_t count, int64_t otherwise) const {
        return count > 0 ? clampedTo<int64_t>(sum_ / count) : otherwise;
    }

private:
    // 2^64 amounts of the largest size still fit.
    __int128 sum_ = 0;
};

}  // namespace vtl
