#pragma once
#include <cstdint>

namespace Marl::Numeric {

// The 521-word M-sequence generator: a lagged-XOR generator on the
// trinomial x^521 + x^32 + 1.
class MRand {
public:
    static constexpr int WordCount = 521;

    explicit MRand(std::uint32_t seed = 0) { Seed(seed); }
    virtual ~MRand() = default;

    void Seed(std::uint32_t seed);
    void Refill();
    std::uint32_t NextWord();
    // A uniform real in [0, 1).
    double NextReal();

    const std::uint32_t* State() const { return x_; }

private:
    std::uint32_t x_[WordCount] = {};
    int index_ = WordCount - 1;
};

}  // namespace Marl::Numeric
