/*
 * Runs the HTTP client against small local servers that send canned, broken, endless or no
 * replies. Each server's handler answers while the test's own thread waits in Fetch, and failures
 * are expected as text in the reply's error. The last test polls an exchange by hand instead.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "support/fetch.h"
#include "support/raw_socket.h"
#include "support/scoped_variable.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

RawServer Saying(std::string reply) {
  return RawServer([reply = std::move(reply)](const RawSocket& client) { client.Send(reply); });
}

RawServer RedirectingTo(std::string_view url) {
  return Saying(fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nConnection: close\r\n\r\n", url));
}

TEST(Http, FollowsARedirectAndPassesNoProxyOnLoopback) {
  const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
  // The exception list names another host only, so bypassing the proxy must be the client's own
  // rule for loopback.
  const ScopedVariable exceptions("no_proxy", "nowhere.invalid");
  const RawServer target = Saying("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
  // The redirecting server is a temporary that lives until the full expression ends, and so until
  // Fetch has returned.
  const HttpReply reply = Fetch({RedirectingTo(target.Url()).Url()});
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "hi");
}

TEST(Http, SpeaksNoOtherSchemeEvenWhenRedirected) {
  // Declared outside the block because the bait's handler writes to it by reference.
  std::atomic<bool> reached = false;
  {
    const RawServer bait([&reached](const RawSocket&) { reached = true; });
    const std::string place = bait.Url().substr(std::string("http://").size());
    for (const std::string& url : {"ftp://" + place, "gopher://" + place, std::string("file:///etc/passwd")}) {
      EXPECT_NE(Fetch({.url = url, .timeout = 2s}).error, "") << url;
      EXPECT_NE(Fetch({.url = RedirectingTo(url).Url(), .timeout = 2s}).error, "") << url;
    }
    // A C string would end at the NUL and leave a valid URL, and the line break would smuggle in a
    // header; both must fail without reaching the bait.
    for (const std::string& url : {std::string(), place, bait.Url() + '\0', bait.Url() + "/\r\nX: y"}) {
      EXPECT_NE(Fetch({url}).error, "") << url;
    }
  }
  EXPECT_FALSE(reached);
  EXPECT_THAT(Fetch({RedirectingTo("/again").Url()}).error, HasSubstr("redirects"));
}

TEST(Http, ABrokenReplyIsAnErrorWithoutABody) {
  // In turn: no bytes, no status line, 4 of 9 promised bytes, and chunks without the closing empty
  // one. The part that did arrive must not be passed on as a body.
  for (const char* broken : {"", "hello", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf",
                             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n"}) {
    const HttpReply reply = Fetch({Saying(broken).Url()});
    EXPECT_NE(reply.error, "") << broken;
    EXPECT_EQ(reply.body, "");
  }
}

TEST(Http, AnEndlessReplyIsCutOff) {
  const std::string line = "X: " + std::string(4000, 'y') + "\r\n";
  // The first head ends with a blank line, so the flood is body; the second leaves the headers
  // open, so it is more headers. Send turning false ends the server's loop.
  for (const char* head : {"HTTP/1.1 200 OK\r\n\r\n", "HTTP/1.1 200 OK\r\n"}) {
    const RawServer server([&](const RawSocket& client) {
      for (bool open = client.Send(head); open;) open = client.Send(line);
    });
    EXPECT_THAT(Fetch({server.Url()}).error, HasSubstr("size"));
  }
}

TEST(Http, ASilentServerTimesOutOrIsHungUpOn) {
  const RawServer server([](const RawSocket& client) { client.Receive(); });
  EXPECT_THAT(Fetch({.url = server.Url(), .timeout = 50ms}).error, HasSubstr("Timeout"));

  auto exchange = HttpClient::Default().Start({server.Url()});
  EXPECT_FALSE(WaitForHttp(30ms));
  EXPECT_EQ(exchange->Poll(), std::nullopt);
  EXPECT_EQ(PendingHttpRequests(), 1);
  // Destroying the exchange abandons its request, which is why the pending count falls to 0.
  exchange.reset();
  EXPECT_EQ(PendingHttpRequests(), 0);
}

}  // namespace
}  // namespace quillon
