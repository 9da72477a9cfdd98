#pragma once

/// Numbers the `Application`s of this process. The game has only one; tests and playtest have one after another.
inline int currentRun = 0;

/// A static variable that belongs to one run: each `Application` finds it as a fresh process would. A static `Ref`
/// needs none, since it empties with its target.
template <typename T>
class PerRun {
public:
    T& operator*() {
        if (run_ != currentRun) {
            run_ = currentRun;
            value_ = T();
        }
        return value_;
    }
    T* operator->() { return &**this; }

private:
    T value_ = T();
    int run_ = 0;
};
