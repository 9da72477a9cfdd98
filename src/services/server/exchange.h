#pragma once

#include <string>
#include <string_view>

#include "platform/net/http.h"
#include "platform/scene/routine.h"

// What every exchange with our servers shares.

namespace server {

inline constexpr int kOk = 200;
inline constexpr const char* App_name = "Trevanok";

/// With an empty `base` the result is no web address, and a request for it fails like one to an unreachable server.
inline std::string Address(std::string_view base, std::string_view path) {
    if (base.ends_with('/')) base.remove_suffix(1);
    return std::string(base).append(path);
}

/// For `co_await server::Reply(transfer)`.
inline Until Reply(const http::Transfer& transfer) {
    return Until([&transfer] { return transfer.Done(); });
}

}  // namespace server
