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

TEST(Http, ARedirectIsFollowedOnlyOnTheSameHost) {
    LoopbackServer server, elsewhere;
    // The same machine by another name is another host.
    const auto byName = [](const LoopbackServer& at) {
        return "http://localhost" + at.Address().substr(at.Address().rfind(':'));
    };
    elsewhere.Answer("/x", {.body = "elsewhere"});
    server.Answer("/here", {.body = "here"});
    server.Answer("/moved", {.status = 302, .location = "/here"});
    server.Answer("/kept", {.status = 307, .location = server.Address() + "/here"});
    server.Answer("/away", {.status = 302, .location = byName(elsewhere) + "/x"});
    server.Answer("/renamed", {.status = 301, .location = byName(server) + "/here"});

    EXPECT_EQ(Fetch({.url = server.Address() + "/moved"}).body, "here");
    EXPECT_EQ(Fetch({http::Method::Post, server.Address() + "/kept", {}, "kept"}).body, "here");
    EXPECT_THAT(server.RequestsTo("/here").back(), testing::FieldsAre("POST", "/here", "", "kept"));

    const std::size_t asked = server.RequestsTo("/here").size();
    for (const char* away : {"/away", "/renamed"}) {
        const http::Response refused = Fetch({.url = server.Address() + away});
        EXPECT_TRUE(refused.Failed()) << away;
        EXPECT_NE(refused.body, "here") << away;
    }
    EXPECT_THAT(elsewhere.RequestsTo("/x"), testing::IsEmpty());
    EXPECT_EQ(server.RequestsTo("/here").size(), asked);
}

TEST(Http, RedirectsNeverLeaveHttpsOrTheHost) {
    const struct {
        const char *from, *to;
        bool followed;
    } redirects[] = {
        {"https://a.example/x", "https://a.example/y", true},
        {"http://a.example/x", "https://A.Example:8443/y", true},
        {"http://a.example/x", "http://a.example/y", true},
        {"https://a.example/x", "http://a.example/y", false},
        {"https://a.example/x", "https://b.example/y", false},
        {"https://a.example/x", "https://a.example.b.example/y", false},
        {"https://a.example/x", "https://a.example@b.example/y", false},
        {"https://a.example/x", "file:///etc/passwd", false},
    };
    for (const auto& redirect : redirects) {
        EXPECT_EQ(http::MayFollow(redirect.from, redirect.to), redirect.followed) << redirect.to;
    }
}

TEST(Http, AnAddressIsShownWithoutItsUserOrPassword) {
    for (const auto& [url, shown] : {
             std::pair{"https://ann:secret@a.example:81/p?q=1", "https://a.example:81/p?q=1"},
             {"https://ann@a.example", "https://a.example"},
             {"https://a.example/mail@home", "https://a.example/mail@home"},
             {"https://a.example?to=x@y", "https://a.example?to=x@y"},
             {"a.example", "a.example"},
         }) {
        EXPECT_EQ(http::WithoutCredentials(url), shown) << url;
    }
    const LogCapture log;
    device::OpenLink("https://ann:secret@a.example/");
    device::OpenLink("https://ann:secret@a example/");
    EXPECT_THAT(log.Containing("secret"), testing::IsEmpty());
    EXPECT_THAT(log.Containing("a.example"), testing::SizeIs(1));
}

TEST(Http, APairIsAddedToAQueryTheAddressAlreadyHas) {
    for (const auto& [url, joined] : {
             std::pair{"https://a.example/c", "https://a.example/c?k=v"},
             {"https://a.example/c?src=ad", "https://a.example/c?src=ad&k=v"},
             {"https://a.example/c?", "https://a.example/c?k=v"},
             {"https://a.example/c?src=ad&", "https://a.example/c?src=ad&k=v"},
         }) {
        EXPECT_EQ(http::WithQuery(url, {{"k", "v"}}), joined) << url;
    }
}

TEST(Http, AQueryCannotBeBrokenOutOf) {
    EXPECT_EQ(http::Query({{"a", "x&b=1 #"}, {"name", "战-._~"}}), "?a=x%26b%3D1%20%23&name=%E6%88%98-._~");
}

}  // namespace
