/*
 * Sends real requests through the HttpClient singleton to servers on the loopback interface and
 * checks what arrives at either end. Requests that await an answer go through fetch, which sends,
 * lets support::finishRequests bring the answer and returns it, so that a test reads like a
 * blocking call. Failures are read from the response, as a status such as 404 or as an error text.
 * AnswerBudget, which limits the bytes held for answers, is also tested by itself, without a
 * server.
 */
#include "platform/net/HttpClient.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/core/Singleton.h"
#include "platform/net/AnswerBudget.h"
#include "support/LoopbackServer.h"
#include "support/TlsLoopbackServer.h"

namespace platform {
namespace {

using support::LoopbackServer;
using testing::HasSubstr;
using testing::StartsWith;

HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> response;
    // The handle must live until the answer has come, since dropping it silences the callback. The
    // callback writes to a local by reference, so that local has to outlive finishRequests too.
    const auto handle =
        HttpClient::get_instance().send(std::move(request), [&](const auto& answer) { response = answer; });
    EXPECT_FALSE(response) << "answers arrive between frames";
    EXPECT_TRUE(support::finishRequests());
    return response.value();
}

TEST(HttpClient, GetsAndPostsBinaryBodies) {
    const LoopbackServer server;
    // The length is given because a string made from the literal alone would end at the zero byte
    // and hold just "a".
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
    const LoopbackServer tooLarge(200, std::string(AnswerBudget::ONE_ANSWER_BYTES + 1, 'x'));
    const HttpResponse missing = fetch({refusing.url()});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.succeeded());
    EXPECT_THAT(fetch({.url = silent.url(), .timeoutSeconds = 0.05}).error, HasSubstr("Timeout"));
    EXPECT_THAT(fetch({"file:///etc/passwd"}).error, HasSubstr("protocol"));
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer().url();
    EXPECT_THAT(fetch({closedPort}).error, HasSubstr("connect"));
    for (const char* elsewhere : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        const LoopbackServer redirecting(302, "", fmt::format("Location: {}\r\n", elsewhere));
        EXPECT_THAT(fetch({redirecting.url()}).error, HasSubstr("protocol")) << elsewhere;
    }
    const HttpResponse endless = fetch({tooLarge.url()});
    EXPECT_EQ(endless.status, 0);
    EXPECT_EQ(endless.error, "The answer is too large");
}

TEST(HttpClient, TrustsOnlyTheCertificateAuthoritiesOfTheSystem) {
    const support::TlsLoopbackServer server;
    EXPECT_THAT(fetch({server.url()}).error, HasSubstr("certificate"));
    EXPECT_EQ(server.get_answered(), 0);

    destroySingletons();  // The authorities are found as the first request is set up.
    setenv("SSL_CERT_FILE", server.get_trustingBundle().c_str(), 1);
    const HttpResponse trusted = fetch({server.url()});
    unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(trusted.body, "thanks");
}

TEST(HttpClient, ADroppedHandleHearsNothing) {
    const LoopbackServer server;
    HttpClient::get_instance().send({server.url()}, [](const HttpResponse&) { FAIL(); }).reset();
    EXPECT_TRUE(support::finishRequests());
}

TEST(AnswerBudget, HoldsEachAnswerToItsShareAndAllTogetherToTheWhole) {
    AnswerBudget budget;
    const std::string chunk(AnswerBudget::ONE_ANSWER_BYTES / 2, 'x');
    std::vector<std::unique_ptr<AnswerBudget::Text>> answers;
    // Each answer takes its share in two halves. Four full shares use up the whole budget, so the
    // fifth answer is refused its first half already, though it holds nothing itself.
    for (int index = 0; index < 5; ++index) {
        answers.push_back(std::make_unique<AnswerBudget::Text>(budget));
        EXPECT_EQ(
            answers.back()->append(chunk.data(), chunk.size()) && answers.back()->append(chunk.data(), chunk.size()),
            index < 4)
            << "answer " << index;
        EXPECT_FALSE(answers.back()->append("y", 1)) << "beyond its share";
    }
    EXPECT_EQ(budget.get_held(), AnswerBudget::ALL_ANSWERS_BYTES);

    const std::string kept = answers[0]->take();
    EXPECT_EQ(kept.size(), AnswerBudget::ONE_ANSWER_BYTES);
    EXPECT_FALSE(answers[4]->append("y", 1)) << "taken bytes count until their answer goes";
    // Destroying an answer and calling release() on it are two ways to give bytes back; either
    // leaves room for the one byte refused above.
    answers[0].reset();
    answers[1]->release();
    EXPECT_TRUE(answers[4]->append("y", 1));
    answers.clear();
    EXPECT_EQ(budget.get_held(), 0U);
}

}  // namespace
}  // namespace platform
