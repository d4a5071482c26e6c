// The HTTP client. A request never blocks: its owner polls the exchange once a frame, and ends it by dropping it.
// Only http and https are spoken, on redirects too; certificates are verified and a reply's size is bounded.
// Main thread only.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/replaceable.h"

namespace quillon {

// Sent as a multipart body when it has a file, and URL-encoded otherwise.
struct HttpForm {
  struct Field {
    std::string name;
    std::string value;
  };
  struct File {
    std::string name;
    std::string bytes;
    std::string fileName;
    std::string type;
  };

  std::vector<Field> fields;
  std::vector<File> files;
};

// A GET, unless it has a form or a text to post.
struct HttpRequest {
  std::string url;
  std::optional<HttpForm> form;
  std::optional<std::string> text;
  std::chrono::milliseconds timeout = std::chrono::seconds(100);
  size_t maxReplyBytes = size_t{8} << 20;
};

struct HttpReply {
  static constexpr int kOk = 200;

  int status = 0;
  std::string body;
  std::string error;  // why no whole reply came; empty when one did, whatever its status
};

class HttpExchange {
 public:
  virtual ~HttpExchange() = default;

  // Moves what can be moved without waiting. Gives the reply once, when the exchange is over.
  virtual std::optional<HttpReply> Poll() = 0;

  float uploaded = 0;  // from 0 to 1, as of the last poll
  float downloaded = 0;
};

class HttpClient : public Replaceable<HttpClient> {
 public:
  static HttpClient& Default();

  // Every failure, a refused address included, comes as the exchange's reply.
  virtual std::unique_ptr<HttpExchange> Start(HttpRequest request) = 0;
};

// For a game that is stepped by hand, whose frames take no real time: the real exchanges whose owners have yet to
// take their replies, and a wait until all of those can be taken. The wait is false when its patience ran out.
int PendingHttpRequests();
bool WaitForHttp(std::chrono::milliseconds patience = std::chrono::seconds(20));

// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
// Whether this is a well-formed address whose scheme is http or https.
bool IsWebUrl(std::string_view url);

}  // namespace quillon
