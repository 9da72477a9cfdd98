#pragma once

#include <algorithm>
#include <random>
#include <vector>

namespace bake {

/// Random choices that come out the same with every standard library, which its distributions do not.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(engine_() % kSteps) / kSteps;
    }
    std::size_t Below(std::size_t count) { return engine_() % count; }
    bool Chance(float likelihood) { return Between(0, 1) < likelihood; }

    template <typename Items>
    auto Pick(const Items& items) {
        return items[Below(std::size(items))];
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
    }

private:
    static constexpr unsigned kSteps = 1 << 16;

    std::mt19937 engine_;
};

}  // namespace bake
