/*
 * Runs web requests side by side on curl's multi interface, with bytes moving only during `Poll`
 * or `AwaitPending`. A `Transfer` owns its `State`, while a shared list of plain pointers names
 * the states that `Poll` has yet to retire. When curl reports an end, `Finish` either fills in the
 * response or sends the request on to a permitted redirect. Destroying a `Transfer` takes it out
 * of curl and the list, which cancels it. The list and the curl handle have no locks, so all calls
 * belong on one thread.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>
#include <fmt/format.h>

namespace http {

// Lives on the heap so that its address survives a move of the `Transfer`: curl, `Receive` and the
// pending list all hold pointers to it.
struct Transfer::State {
    Request request;
    Response response;
    bool done = false;
    int redirects = 0;
    std::chrono::steady_clock::time_point deadline;  ///< For the request and all its redirects.
    CURL* easy = nullptr;                            ///< None for a request that never reaches the network.
    curl_slist* headers = nullptr;

    ~State();
};

namespace {

using State = Transfer::State;

constexpr int kMaxRedirects = 5;
constexpr long kFirstRedirectStatus = 300;
constexpr long kTemporaryRedirect = 307;
constexpr long kPermanentRedirect = 308;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kProtocols = "http,https";

// Neither is ever torn down: a transfer may be cancelled as late as the program's exit.

std::vector<State*>& Pending() {
    static auto* const pending = new std::vector<State*>;
    return *pending;
}

CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

/// Taking fewer bytes than were offered makes curl give up.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* state) {
    std::string& body = static_cast<State*>(state)->response.body;
    // A body of exactly the limit still fits. The refusal comes back as CURLE_WRITE_ERROR, which
    // `Finish` puts into words.
    if (body.size() + count > kMaxReplyBytes) return 0;
    body.append(bytes, count);
    return count;
}

curl_slist* HeaderList(const Request& request) {
    curl_slist* list = nullptr;
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        // curl copies the text, so the temporary string may go at once. The list itself is freed
        // with the state.
        list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
        hasContentType |= name == "Content-Type";
    }
    // An empty header keeps curl from adding its own.
    return hasContentType ? list : curl_slist_append(list, "Content-Type:");
}

void SetRemainingTime(State& state) {
    using namespace std::chrono;
    // Redirects share the first deadline: with a time-out of 10 s, one that arrives after 7 s
    // leaves 3 s for the rest.
    const auto left = duration_cast<milliseconds>(state.deadline - steady_clock::now());
    // To curl zero means no time-out at all, so a deadline already passed becomes 1 ms.
    curl_easy_setopt(state.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(left, milliseconds(1)).count()));
}

void Start(State& state) {
    // Must come before `curl_easy_init`, because the first call also sets up curl as a whole.
    CURLM* multi = Multi();
    CURL* easy = state.easy = curl_easy_init();
    const Request& request = state.request;
    state.headers = HeaderList(request);
    state.deadline = std::chrono::steady_clock::now() + request.timeout;

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headers);
    if (request.method == Method::Post) {
        // curl keeps only the pointer, so the body must stay unchanged in the state while the
        // transfer runs. The explicit size lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    // This is how `MoveBytes` gets from a finished curl handle back to its state.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);

    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are followed by `Finish`, which first checks where they lead.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    SetRemainingTime(state);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a cancelled or late request waits for its name lookup to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(multi, easy);
}

// Replaces the whole response, so a body received in part is dropped and does not pass for an
// answer.
void Fail(State& state, std::string error) {
    state.response = {.error = std::move(error)};
    state.done = true;
}

/// Sends the request again to `location`. Like a browser, a 301, 302 or 303 turns a post into a get.
void Follow(State& state, const char* location, long status) {
    CURL* easy = state.easy;
    // The handle has to leave the multi handle and be added again, as curl starts a new request
    // only for a handle that is added.
    curl_multi_remove_handle(Multi(), easy);
    curl_easy_setopt(easy, CURLOPT_URL, location);
    // A 307 or 308 keeps the method and body, which are still set on the handle.
    if (status != kTemporaryRedirect && status != kPermanentRedirect) curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    SetRemainingTime(state);
    // The redirect's own page would otherwise stand in front of the real reply and count towards
    // its size limit.
    state.response.body.clear();
    ++state.redirects;
    curl_multi_add_handle(Multi(), easy);
}

/// Either finishes the transfer, or sends it on to where it was redirected.
void Finish(State& state, CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Fail(state, "The reply is too large");
    if (result != CURLE_OK) return Fail(state, curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
    const char* location = nullptr;
    // With following switched off, curl reports here where it would have gone, with a relative
    // address already made absolute. A 304 has no such address and ends as a plain answer.
    curl_easy_getinfo(state.easy, CURLINFO_REDIRECT_URL, &location);
    if (location && status >= kFirstRedirectStatus && status < kFirstErrorStatus) {
        const char* from = nullptr;
        curl_easy_getinfo(state.easy, CURLINFO_EFFECTIVE_URL, &from);
        // `Follow` does the counting, so five redirects are followed and the sixth fails.
        if (state.redirects >= kMaxRedirects) return Fail(state, "Too many redirects");
        if (!from || !MayFollow(from, location))
            return Fail(state, fmt::format("A redirect to {} was refused", WithoutCredentials(location)));
        return Follow(state, location, status);
    }
    state.response.status = static_cast<int>(status);
    // Unlike in `Fail`, the status and body stay, so the caller can read what the server said
    // about the error.
    if (status >= kFirstErrorStatus) state.response.error = fmt::format("HTTP status {}", status);
    state.done = true;
}

void MoveBytes() {
    int count = 0;
    curl_multi_perform(Multi(), &count);
    std::vector<std::pair<State*, CURLcode>> finished;
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        State* state = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
        // The result is copied because the message belongs to curl and does not outlive the
        // removal of its handle.
        finished.emplace_back(state, message->data.result);
    }
    // A redirect puts its transfer back in the queue, which is not touched while it is read.
    for (const auto& [state, result] : finished) Finish(*state, result);
}

/// The scheme and the lower-case host of an address, empty when it has none.
std::pair<std::string, std::string> SchemeAndHost(std::string_view url) {
    CURLU* parsed = curl_url();
    std::pair<std::string, std::string> parts;
    // An address that curl cannot parse leaves both parts empty, and `MayFollow` refuses an empty
    // host.
    if (curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK) {
        for (auto [part, text] : {std::pair{CURLUPART_SCHEME, &parts.first}, {CURLUPART_HOST, &parts.second}}) {
            char* value = nullptr;
            if (curl_url_get(parsed, part, &value, 0) != CURLUE_OK) continue;
            *text = value;
            curl_free(value);
            std::ranges::transform(*text, text->begin(), [](unsigned char c) { return std::tolower(c); });
        }
    }
    curl_url_cleanup(parsed);
    return parts;
}

}  // namespace

Transfer::State::~State() {
    // Does nothing if `Poll` has already dropped the state. Without it, a cancelled transfer would
    // leave a dangling pointer in the list.
    std::erase(Pending(), this);
    if (!easy) return;
    // The order matters: the handle leaves the multi handle before it is cleaned up, and the
    // headers it refers to are freed last.
    curl_multi_remove_handle(Multi(), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}

Transfer::Transfer(Request request) : state_(std::make_unique<State>()) {
    state_->request = std::move(request);
    // A bad address does not fail here. The state is listed without a handle, and the next `Poll`
    // gives it its error, so such a request also ends like the others, after `Send` has returned.
    if (IsWebAddress(state_->request.url)) Start(*state_);
    Pending().push_back(state_.get());
}

Transfer::Transfer(Transfer&&) noexcept = default;
// Assigning over a transfer destroys the state it held and so cancels that request.
Transfer& Transfer::operator=(Transfer&&) noexcept = default;
Transfer::~Transfer() = default;

bool Transfer::Done() const {
    // Neither this nor `Result` may be called on a transfer that has been moved from, as its state
    // is gone.
    return state_->done;
}

const Response& Transfer::Result() const {
    return state_->response;
}

Transfer Send(Request request) {
    return Transfer(std::move(request));
}

void Poll() {
    bool anyOnNetwork = false;
    for (State* state : Pending()) {
        if (!state->easy) Fail(*state, "No server address");
        anyOnNetwork |= state->easy != nullptr;
    }
    if (anyOnNetwork) MoveBytes();
    // Only the pointers go. The response stays with its `Transfer` for as long as that lives.
    std::erase_if(Pending(), [](const State* state) { return state->done; });
}

// Blocks until the requests on the network are answered. It leaves the list alone, so finished
// transfers still count in `PendingCount` until the next `Poll`, which also deals with the bad
// addresses skipped here.
void AwaitPending() {
    constexpr int kPollMilliseconds = 10;
    const auto unanswered = [] {
        return std::ranges::any_of(Pending(), [](const State* state) { return state->easy && !state->done; });
    };
    // Each transfer ends at its own time-out at the latest; the bound only guards against a clock that jumps.
    auto last = std::chrono::steady_clock::now();
    for (const State* state : Pending()) last = std::max(last, state->deadline);
    while (unanswered() && std::chrono::steady_clock::now() <= last) {
        MoveBytes();
        // Sleeps until there is traffic or 10 ms have passed. The second check saves that wait
        // after the last answer.
        if (unanswered()) curl_multi_poll(Multi(), nullptr, 0, kPollMilliseconds, nullptr);
    }
}

std::size_t PendingCount() {
    return Pending().size();
}

bool IsWebAddress(std::string_view url) {
    // Taken as unsigned, since the bytes of UTF-8 letters could otherwise be negative and count as
    // control characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

bool MayFollow(std::string_view from, std::string_view to) {
    if (!IsWebAddress(to)) return false;
    const auto [fromScheme, fromHost] = SchemeAndHost(from);
    const auto [toScheme, toHost] = SchemeAndHost(to);
    // From http to https on the same host is allowed, the way back is not. `Follow` sends the same
    // headers again, so they stay with the host they were meant for.
    return !fromHost.empty() && toHost == fromHost && (toScheme == "https" || fromScheme == "http");
}

std::string WithoutCredentials(std::string_view url) {
    const std::size_t start = url.find("://");
    if (start == std::string_view::npos) return std::string(url);
    const std::size_t authority = start + 3;
    const std::size_t end = std::min(url.find_first_of("/?#", authority), url.size());
    const std::size_t at = url.substr(0, end).rfind('@');
    if (at == std::string_view::npos || at < authority) return std::string(url);
    return std::string(url.substr(0, authority)).append(url.substr(at + 1));
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kPlainMarks = "-._~";
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The bound of 0x80 keeps the result independent of the C locale. A space becomes "%20",
        // and a letter of two UTF-8 bytes becomes two escapes.
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || kPlainMarks.find(letter) != std::string_view::npos;
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

// The pairs a=1 and b="x y" give "?a=1&b=x%20y"; no pairs give an empty string.
std::string Query(const Pairs& pairs) {
    std::string query;
    for (const auto& [key, value] : pairs)
        query += fmt::format("{}{}={}", query.empty() ? '?' : '&', PercentEncode(key), PercentEncode(value));
    return query;
}

std::string WithQuery(std::string_view url, const Pairs& pairs) {
    std::string query = Query(pairs);
    if (query.empty()) return std::string(url);
    const std::size_t mark = url.find('?');
    if (mark != std::string_view::npos) {
        // The address's own query goes first; an empty one, or one that ends in "&", needs no joint.
        query.erase(0, 1);
        if (!url.ends_with('?') && !url.ends_with('&')) query.insert(0, "&");
    }
    return std::string(url).append(query);
}

}  // namespace http
