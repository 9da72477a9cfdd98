#pragma once

#include <functional>
#include <vector>

#include "platform/scene/ref.h"

/// A list of handlers, called in the order they were added. A handler whose owner is gone is not called.
template <typename... Args>
class Signal {
public:
    void Add(const Tracked& owner, std::function<void(Args...)> handler) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner.Alive(); });
        entries_.push_back({owner.Life(), std::move(handler)});
    }
    void Remove(const Tracked& owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner.Life(); });
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }

    /// Handlers may change the list; that takes effect from the next call.
    void Emit(Args... args) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.owner.Alive()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Lifeline owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Entry> entries_;
};
