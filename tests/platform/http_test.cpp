#include "platform/net/http.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/device.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

http::Response Fetch(http::Request request) {
    const http::Transfer transfer = http::Send(std::move(request));
    while (!transfer.Done()) {
        http::Poll();
        std::this_thread::sleep_for(1ms);
    }
    return transfer.Result();
}

TEST(Http, AReplyMayBeJustAsLargeAsTheLimit) {
    LoopbackServer server;
    server.Answer("/large", {.body = std::string(http::kMaxReplyBytes, 'x')});
    server.Answer("/too_large", {.body = std::string(http::kMaxReplyBytes + 1, 'x')});
    EXPECT_EQ(Fetch({.url = server.Address() + "/large"}).body.size(), http::kMaxReplyBytes);

    const http::Response refused = Fetch({.url = server.Address() + "/too_large"});
    EXPECT_TRUE(refused.Failed());
    EXPECT_EQ(refused.status, 0);
}

TEST(Http, ASilentServerTimesOutAndHoldsNothingUp) {
    LoopbackServer server;
    server.Answer("/silent", {.neverComes = true});
    const auto start = Clock::now();
    {
        const http::Transfer cancelled = http::Send({.url = server.Address() + "/silent"});
        while (server.RequestsTo("/silent").empty()) http::Poll();
        EXPECT_FALSE(cancelled.Done());
    }
    EXPECT_TRUE(Fetch({.url = server.Address() + "/silent", .timeout = 50ms}).Failed());
    EXPECT_LT(Clock::now() - start, 5s);
}

TEST(Http, OnlyWebAddressesAreFetchedOrOpened) {
    for (const char* url : {"", "/event/", "file:///etc/passwd", "ftp://127.0.0.1/", "--help", "http://a b"}) {
        const LogCapture log;
        EXPECT_TRUE(Fetch({.url = url}).Failed()) << url;
        device::OpenLink(url);
        EXPECT_THAT(log.Containing("device: open"), testing::IsEmpty());
    }
}

TEST(Http, AQueryCannotBeBrokenOutOf) {
    EXPECT_EQ(http::Query({{"a", "x&b=1 #"}, {"name", "战-._~"}}), "?a=x%26b%3D1%20%23&name=%E6%88%98-._~");
}

}  // namespace
