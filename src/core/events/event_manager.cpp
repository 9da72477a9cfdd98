/*
 * Keeps the listeners of two separate channels, one indexed by event id and one keyed by string,
 * and runs them at once within the sender's call. The header's templates wrap each handler into a
 * type-erased call before it gets here. On the id channel the type of the argument tuple is
 * compared before anything is stored or called, because the wrapped call casts a bare pointer; the
 * string channel hands over a `std::any` and compares nothing.
 */
#include "core/events/event_manager.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace {

/// Listeners in the order they were added. A change makes a new list, so a delivery just holds on to the one it began
/// with and copies nothing.
template <typename Listener>
class ListenerList {
public:
    void Add(Listener listener) {
        auto next = Without([](const Listener&) { return false; });
        next->push_back(std::move(listener));
        listeners_ = std::move(next);
    }

    template <typename Predicate>
    void Remove(const Predicate& matches) {
        listeners_ = Without(matches);
    }

    template <typename Visitor>
    void ForEachAlive(const Visitor& visit) const {
        // Holding the pointer keeps this list alive while a listener adds, removes or erases. Life
        // is tested just before each visit, so an owner destroyed by an earlier listener is
        // skipped, whereas a listener merely removed is still called this time.
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.Alive()) visit(listener);
        }
    }

private:
    template <typename Predicate>
    std::shared_ptr<std::vector<Listener>> Without(const Predicate& matches) const {
        // Copying through `ForEachAlive` means that each change also drops the listeners whose
        // owners are gone.
        auto kept = std::make_shared<std::vector<Listener>>();
        ForEachAlive([&](const Listener& listener) {
            if (!matches(listener)) kept->push_back(listener);
        });
        return kept;
    }

    std::shared_ptr<const std::vector<Listener>> listeners_;
};

struct TypedListener {
    Lifeline owner;
    const std::type_info* signature;
    std::function<void(const void*)> call;
};

struct NamedListener {
    Lifeline owner;
    std::any method;
    std::function<void(const std::any&)> call;
};

std::array<ListenerList<TypedListener>, kEnumCount<UIButtonEvent>> MsgsDic;
std::map<std::string, ListenerList<NamedListener>, std::less<>> mRegisteredMsgs;

ListenerList<TypedListener>& ListenersOf(UIButtonEvent id) {
    return MsgsDic.at(static_cast<std::size_t>(id));
}

void CheckSignature(UIButtonEvent id, const std::type_info& signature) {
    ListenersOf(id).ForEachAlive([&](const TypedListener& listener) {
        // Dead listeners are not compared, so an id with no living one accepts a new signature.
        if (*listener.signature == signature) return;
        throw std::logic_error(fmt::format("The listeners of the event {} take {}, not {}.", EnumName(id),
                                           listener.signature->name(), signature.name()));
    });
}

}  // namespace

void EventManager::Add(UIButtonEvent id, const Tracked& owner, const std::type_info& signature,
                       std::function<void(const void*)> call) {
    CheckSignature(id, signature);
    ListenersOf(id).Add({owner.Life(), &signature, std::move(call)});
}

void EventManager::Deliver(UIButtonEvent id, const std::type_info& signature, const void* payload) {
    // This goes over the whole list before the first call, so a mismatch never stops a delivery
    // halfway.
    CheckSignature(id, signature);
    ListenersOf(id).ForEachAlive([&](const TypedListener& listener) { listener.call(payload); });
}

void EventManager::Removemag(UIButtonEvent id) {
    ListenersOf(id) = {};
}

void EventManager::AddNamed(std::string_view name, const Tracked& owner, std::any method,
                            std::function<void(const std::any&)> call) {
    mRegisteredMsgs[std::string(name)].Add({owner.Life(), std::move(method), std::move(call)});
}

void EventManager::RemoveNamed(std::string_view name, const Tracked& owner,
                               const std::function<bool(const std::any&)>& isMethod) {
    const auto entry = mRegisteredMsgs.find(name);
    if (entry == mRegisteredMsgs.end()) return;
    entry->second.Remove(
        [&](const NamedListener& listener) { return listener.owner == owner.Life() && isMethod(listener.method); });
}

void EventManager::UnRegisterAll(std::string_view msgName) {
    // A listener may do this to the name being sent: the running delivery reads only its snapshot,
    // not the erased entry.
    mRegisteredMsgs.erase(std::string(msgName));
}

void EventManager::Send(std::string_view msgName, const std::any& data) {
    const auto entry = mRegisteredMsgs.find(msgName);
    if (entry == mRegisteredMsgs.end()) return;
    entry->second.ForEachAlive([&](const NamedListener& listener) { listener.call(data); });
}
