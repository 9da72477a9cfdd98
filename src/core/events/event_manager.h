#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "core/events/event_ids.h"
#include "platform/scene/ref.h"

/// The event bus, through which parts of the game notify each other without holding each other.
///
///     EventManager::AddEvent(UIButtonEvent::MissionRed, *this, &UiMainPanel::SetMissionRed);
///     EventManager::AddEvent(UIButtonEvent::PrizeRed, *this, [this](bool open) { dot->SetActive(open); });
///     EventManager::Broadcast(UIButtonEvent::MissionRed, 3);
///
/// Listeners run at once, in the order they were added; changes made meanwhile count from the next broadcast. Each
/// belongs to an owner, and never runs once that is gone. Everyone who uses an id must use exactly the same argument
/// types (an int is no float), or `std::logic_error` is thrown and nothing else happens.
class EventManager {
public:
    template <typename Owner, typename Class, typename... Args>
    static void AddEvent(UIButtonEvent id, Owner& owner, void (Class::*method)(Args...)) {
        AddEvent(id, owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    template <typename Handler>
    static void AddEvent(UIButtonEvent id, const Tracked& owner, Handler handler) {
        AddTyped(id, owner, std::function(std::move(handler)));
    }

    template <typename... Args>
    static void Broadcast(UIButtonEvent id, Args... args) {
        const std::tuple<Args...> payload{std::move(args)...};
        Deliver(id, typeid(payload), &payload);
    }

    /// Removes every listener of the id, whoever added it.
    static void Removemag(UIButtonEvent id);

    // ---- The string channel. A method may take the payload, as `const std::any&`, or nothing. ----

    /// A method of one owner is held at most once: registering it again moves it to the end.
    template <typename Owner, typename Method>
    static void Register(std::string_view msgName, Owner& owner, Method method) {
        UnRegister(msgName, owner, method);
        AddNamed(msgName, owner, method, [&owner, method](const std::any& data) {
            if constexpr (std::is_invocable_v<Method, Owner&>) {
                (owner.*method)();
            } else {
                (owner.*method)(data);
            }
        });
    }
    template <typename Method>
    static void UnRegister(std::string_view msgName, const Tracked& owner, Method method) {
        RemoveNamed(msgName, owner, [method](const std::any& held) {
            const Method* same = std::any_cast<Method>(&held);
            return same && *same == method;
        });
    }
    static void UnRegisterAll(std::string_view msgName);
    static void Send(std::string_view msgName, const std::any& data = {});

private:
    template <typename... Args>
    static void AddTyped(UIButtonEvent id, const Tracked& owner, std::function<void(Args...)> handler) {
        using Payload = std::tuple<std::decay_t<Args>...>;
        Add(id, owner, typeid(Payload), [handler = std::move(handler)](const void* payload) {
            std::apply(handler, *static_cast<const Payload*>(payload));
        });
    }

    static void Add(UIButtonEvent id, const Tracked& owner, const std::type_info& signature,
                    std::function<void(const void*)> call);
    static void Deliver(UIButtonEvent id, const std::type_info& signature, const void* payload);
    static void AddNamed(std::string_view name, const Tracked& owner, std::any method,
                         std::function<void(const std::any&)> call);
    static void RemoveNamed(std::string_view name, const Tracked& owner,
                            const std::function<bool(const std::any&)>& isMethod);
};
