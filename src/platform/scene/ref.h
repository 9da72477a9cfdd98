#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

/// Tells whether a `Tracked` object still exists, without touching it. A default one is never alive.
class Lifeline {
public:
    bool Alive() const { return generation_ != 0 && generations_[slot_] == generation_; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;

    static Lifeline Acquire();
    void Release() const;

    static inline std::uint32_t* generations_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Base of everything that a `Ref` can point at, and that can own tweens, listeners and callbacks.
class Tracked {
public:
    Tracked() : lifeline_(Lifeline::Acquire()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifeline Life() const { return lifeline_; }

protected:
    ~Tracked() { lifeline_.Release(); }

private:
    Lifeline lifeline_;
};

[[noreturn]] void AbortOnEmptyRef(const char* where);

/// A weak handle that reads as empty once its target is gone. It converts to and from a plain pointer, so
/// `if (ref)` and `ref == pointer` work; following an empty one stops the program instead of reading freed memory.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifeline_(target ? target->Life() : Lifeline{}) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return lifeline_.Alive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!lifeline_.Alive()) AbortOnEmptyRef(__PRETTY_FUNCTION__);
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};
