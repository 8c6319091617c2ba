#include "platform/net/HttpClient.h"

#include <gmock/gmock.h>

#include "support/LoopbackServer.h"

namespace platform {
namespace {

using support::LoopbackServer;
using testing::HasSubstr;
using testing::StartsWith;

HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> response;
    const auto handle =
        HttpClient::get_instance().send(std::move(request), [&](const auto& answer) { response = answer; });
    EXPECT_FALSE(response) << "answers arrive between frames";
    EXPECT_TRUE(support::finishRequests());
    return response.value();
}

TEST(HttpClient, GetsAndPostsBinaryBodies) {
    const LoopbackServer server;
    const std::string binary("a\0b", 3);
    EXPECT_EQ(fetch({withQuery(server.url("/table?a=1#top"), "b", "x &y")}).body, "thanks");
    EXPECT_TRUE(fetch({server.url("/in"), {{"Authorization", "key"}}, binary}).succeeded());

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_THAT(requests[0].head, StartsWith("GET /table?a=1&b=x%20%26y "));
    EXPECT_THAT(requests[1].head, AllOf(StartsWith("POST /in "), HasSubstr("Authorization: key\r\n")));
    EXPECT_EQ(requests[1].body, binary);
}

TEST(HttpClient, ReportsEveryKindOfFailure) {
    const LoopbackServer refusing(404), silent(0);
    const HttpResponse missing = fetch({refusing.url()});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.succeeded());
    EXPECT_THAT(fetch({.url = silent.url(), .timeoutSeconds = 0.05}).error, HasSubstr("Timeout"));
    EXPECT_THAT(fetch({"file:///etc/passwd"}).error, HasSubstr("protocol"));
    const std::string closedPort = LoopbackServer().url();
    EXPECT_THAT(fetch({closedPort}).error, HasSubstr("connect"));
}

TEST(HttpClient, ADroppedHandleHearsNothing) {
    const LoopbackServer server;
    HttpClient::get_instance().send({server.url()}, [](const HttpResponse&) { FAIL(); }).reset();
    EXPECT_TRUE(support::finishRequests());
}

}  // namespace
}  // namespace platform
