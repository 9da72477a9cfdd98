/*
 * Hands out the slot and generation pairs that tell whether an object still exists, and reuses
 * freed slots.
 */
#include "platform/scene/ref.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

/// Never destroyed, because static objects may be tracked too.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Lifeline Lifeline::Acquire() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing may have moved the array that Alive reads.
        generations_ = slots.generations.data();
    }
    Lifeline lifeline;
    lifeline.slot_ = slots.unused.back();
    lifeline.generation_ = generations_[lifeline.slot_];
    slots.unused.pop_back();
    return lifeline;
}

void Lifeline::Release() const {
    // Lifelines holding the old number are dead from here on. A slot whose count wraps to 0 is
    // retired, because 0 means never alive.
    if (++generations_[slot_] != 0) AllSlots().unused.push_back(slot_);
}

void AbortOnEmptyRef(const char* where) {
    std::fprintf(stderr, "An empty handle was followed in %s\n", where);
    std::abort();
}
