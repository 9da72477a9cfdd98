#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Web requests that no frame ever waits for. Only http and https are spoken, and certificates are checked.
namespace http {

inline constexpr std::size_t kMaxReplyBytes = 1 << 20;

using Pairs = std::vector<std::pair<std::string, std::string>>;

enum class Method { Get, Post };

struct Request {
    Method method = Method::Get;
    std::string url;  ///< Anything but a web address fails without touching the network.
    Pairs headers;
    std::string body;  ///< Sent as it is, with no content type but the one in `headers`.
    std::chrono::milliseconds timeout{10'000};
};

struct Response {
    int status = 0;  ///< 0 when no whole reply came.
    std::string body;
    std::string error;  ///< Empty unless the transfer failed or the status is 400 or more.

    bool Failed() const { return !error.empty(); }
};

/// A request under way. Destroying it cancels the request.
class Transfer {
public:
    explicit Transfer(Request request);
    Transfer(Transfer&&) noexcept;
    Transfer& operator=(Transfer&&) noexcept;
    ~Transfer();

    /// Turns true only inside `Poll` or `AwaitPending`, so never in the frame of `Send`.
    bool Done() const;
    const Response& Result() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

[[nodiscard]] Transfer Send(Request request);

/// Moves every transfer along. The application calls it each frame.
void Poll();
/// Blocks until every transfer on the network has its answer or has run out of time. For a player with no hands,
/// whose frames would otherwise outrun any server, so that a reply comes in the same frame on every run.
void AwaitPending();
/// How many transfers are not done yet.
std::size_t PendingCount();

bool IsWebAddress(std::string_view url);
/// A redirect stays on the same host and never leaves https for http.
bool MayFollow(std::string_view from, std::string_view to);
/// The address with any user name and password taken out, for logs and messages.
std::string WithoutCredentials(std::string_view url);
std::string PercentEncode(std::string_view text);
/// "?key=value&key=value", percent-encoded.
std::string Query(const Pairs& pairs);
/// The address with the pairs added to its query, or given one.
std::string WithQuery(std::string_view url, const Pairs& pairs);

}  // namespace http
