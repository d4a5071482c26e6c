/*
 * Runs HTTP transfers on one libcurl multi handle, without threads or locks of its own. Each
 * exchange enters itself in the client's pending list when built and stays there until its reply
 * is taken or it is dropped. Polling an unfinished exchange pumps the client, which advances all
 * transfers at once and passes each result to the End of the exchange concerned. The libcurl
 * callbacks fill the reply, enforce the size limits and count the bytes by which the pump decides
 * whether another turn is worthwhile.
 */
#include "engine/platform/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>

#include "engine/core/log.h"

namespace quillon {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kSchemes = "http,https";
constexpr long kMostRedirects = 5;
// A transfer moves one buffer a turn, so a large save needs large buffers and several turns a frame.
constexpr long kBufferBytes = 512 << 10;
constexpr auto kMostTimePerPoll = std::chrono::milliseconds(3);

// The function is part of the type, so an Owned pointer stores no deleter and is as small as a raw
// one.
template <auto Free>
struct Freer {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

// Nothing unless it is a web address.
std::optional<std::string> HostOf(std::string_view url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  // The text goes to libcurl as a C string, so a zero byte inside it would have only the part
  // before it checked. Without flags the parser guesses no scheme, and "example.com" alone is
  // refused.
  if (url.find('\0') != std::string_view::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  const auto part = [&parsed](CURLUPart which) {
    char* text = nullptr;
    curl_url_get(parsed.get(), which, &text, 0);
    const Owned<char, curl_free> owner(text);
    return std::string(text ? text : "");
  };
  const std::string scheme = part(CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https" ? std::optional(part(CURLUPART_HOST)) : std::nullopt;
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

std::string EncodeFields(const std::vector<HttpForm::Field>& fields) {
  std::string text;
  for (const auto& field : fields) {
    // The fields a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeUrl(field.name), EscapeUrl(field.value));
  }
  return text;
}

class CurlExchange;

class CurlClient final : public HttpClient {
 public:
  static CurlClient& Instance() {
    static CurlClient client;
    return client;
  }

  std::unique_ptr<HttpExchange> Start(HttpRequest request) override;
  void Pump();
  bool Wait(std::chrono::milliseconds patience);
  int Pending() const { return static_cast<int>(pending_.size()); }

 private:
  friend class CurlExchange;

  CurlClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_.reset(curl_multi_init());
    if (!multi_) Fail("The HTTP client cannot start");
  }

  Owned<CURLM, curl_multi_cleanup> multi_;
  // Not owned. The destructor of an exchange takes its pointer out, so none is left dangling here.
  std::vector<CurlExchange*> pending_;
  curl_off_t bytesMoved_ = 0;
};

class CurlExchange final : public HttpExchange {
 public:
  CurlExchange(CurlClient& client, HttpRequest request) : client_(client), maxReplyBytes_(request.maxReplyBytes) {
    if (!easy_) Fail("The HTTP client cannot start a request");
    // A request that cannot begin is ended on the spot but still listed as pending, so that its
    // owner gets the error from Poll like any other reply.
    if (const auto host = HostOf(request.url)) {
      Configure(request, *host);
      AttachBody(std::move(request));
      if (curl_multi_add_handle(client_.multi_.get(), easy_.get()) != CURLM_OK) End(CURLE_FAILED_INIT);
    } else {
      End(CURLE_UNSUPPORTED_PROTOCOL);
    }
    client_.pending_.push_back(this);
  }

  ~CurlExchange() override {
    // The handle must leave the multi handle before it is freed, and no callback may reach this
    // object afterwards.
    curl_multi_remove_handle(client_.multi_.get(), easy_.get());
    std::erase(client_.pending_, this);
  }

  std::optional<HttpReply> Poll() override {
    if (!over_) client_.Pump();
    // Being listed also marks a reply as not yet taken. The first Poll after the end erases the
    // entry and moves the reply out; a later one erases nothing and returns nothing.
    if (!over_ || std::erase(client_.pending_, this) == 0) return std::nullopt;
    return std::move(reply_);
  }

  bool IsOver() const { return over_; }
  const CURL* Easy() const { return easy_.get(); }

  // The status stays 0 when no response arrived. Receive and ReceiveHeader refuse data by
  // returning 0, which libcurl reports as a write error, so that is translated into "too large". A
  // partial body is discarded on failure.
  void End(CURLcode result) {
    over_ = true;
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    if (result == CURLE_OK) {
      uploaded = downloaded = 1;
    } else {
      // Only the general reason, never the address: its query may hold a key.
      reply_.error = curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
      reply_.body.clear();
    }
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so the argument must already have the
  // option's exact type: hence 1L and the casts to long and curl_off_t.
  template <class Value>
  void Set(CURLoption option, Value value) {
    if (curl_easy_setopt(easy_.get(), option, value) != CURLE_OK) Fail("libcurl lacks option {}", int{option});
  }

  void Configure(const HttpRequest& request, const std::string& host) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kSchemes);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (IsLoopback(host)) Set(CURLOPT_PROXY, "");
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // This stops a reply whose announced length is too large; Receive catches those that announce
    // none.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes_));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Dropping a request must not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_BUFFERSIZE, kBufferBytes);
    Set(CURLOPT_UPLOAD_BUFFERSIZE, kBufferBytes);
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &Progress);
    Set(CURLOPT_XFERINFODATA, this);
    // Without this libcurl would not call Progress, bytesMoved_ would stand still, and Pump would
    // stop after a single turn.
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  void AttachBody(HttpRequest request) {
    if (request.form && !request.form->files.empty()) return AttachParts(*request.form);
    if (!request.form && !request.text) return;
    // libcurl does not copy what POSTFIELDS points to, so the text must live in the member until
    // the transfer ends. The explicit size lets it contain zero bytes. A form takes precedence
    // over a text.
    body_ = request.form ? EncodeFields(request.form->fields) : std::move(*request.text);
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    Set(CURLOPT_POSTFIELDS, body_.data());
  }

  void AttachParts(const HttpForm& form) {
    // The parts copy their bytes, so the form may go once this returns, but parts_ itself must
    // outlive the transfer.
    parts_.reset(curl_mime_init(easy_.get()));
    const auto add = [this](const std::string& name, const std::string& bytes) {
      curl_mimepart* part = curl_mime_addpart(parts_.get());
      if (curl_mime_name(part, name.c_str()) != CURLE_OK ||
          curl_mime_data(part, bytes.data(), bytes.size()) != CURLE_OK) {
        Fail("Cannot add \"{}\" to a form", name);
      }
      return part;
    };
    for (const auto& field : form.fields) add(field.name, field.value);
    for (const auto& file : form.files) {
      curl_mimepart* part = add(file.name, file.bytes);
      curl_mime_filename(part, file.fileName.c_str());
      curl_mime_type(part, file.type.c_str());
    }
    Set(CURLOPT_MIMEPOST, parts_.get());
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* exchange) {
    auto& self = *static_cast<CurlExchange*>(exchange);
    // A body of 90 bytes under a limit of 100 accepts 10 more and aborts at 11. The subtraction
    // cannot wrap, since the body is never let past the limit.
    if (count > self.maxReplyBytes_ - self.reply_.body.size()) return 0;
    if (self.reply_.body.empty()) {
      // Growing a large save by doubling would stall a frame.
      curl_off_t announced = 0;
      curl_easy_getinfo(self.easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
      if (announced > 0) self.reply_.body.reserve(std::min<size_t>(announced, self.maxReplyBytes_));
    }
    self.reply_.body.append(bytes, count);
    return count;
  }

  // libcurl keeps every header line, however many come.
  static size_t ReceiveHeader(char* /*bytes*/, size_t /*one*/, size_t count, void* exchange) {
    // The count runs on across redirects, so the limit covers the headers of all responses
    // together.
    constexpr size_t kMostHeaderBytes = 256 << 10;
    return (static_cast<CurlExchange*>(exchange)->headerBytes_ += count) > kMostHeaderBytes ? 0 : count;
  }

  static int Progress(void* exchange, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
    const auto share = [](curl_off_t part, curl_off_t whole) {
      return whole > 0 ? std::min(static_cast<float>(part) / static_cast<float>(whole), 1.f) : 0.f;
    };
    auto& self = *static_cast<CurlExchange*>(exchange);
    self.uploaded = share(sent, toSend);
    self.downloaded = share(received, toReceive);
    // libcurl reports running totals, so only the growth is added: after 1000, a total of 1500
    // adds 500 to the client's count.
    self.client_.bytesMoved_ += sent + received - std::exchange(self.bytesMoved_, sent + received);
    return 0;
  }

  CurlClient& client_;
  size_t maxReplyBytes_;
  size_t headerBytes_ = 0;
  curl_off_t bytesMoved_ = 0;
  bool over_ = false;
  HttpReply reply_;
  std::string body_;
  // Asking leave before a large body would cost a round trip.
  Owned<curl_slist, curl_slist_free_all> headers_{curl_slist_append(nullptr, "Expect:")};
  Owned<curl_mime, curl_mime_free> parts_;
  // Declared last and so destroyed first, while the body, headers and parts that the handle points
  // to still exist.
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

std::unique_ptr<HttpExchange> CurlClient::Start(HttpRequest request) {
  auto exchange = std::make_unique<CurlExchange>(*this, std::move(request));
  Pump();
  return exchange;
}

void CurlClient::Pump() {
  const auto deadline = SteadyClock::now() + kMostTimePerPoll;
  int count = 0;
  // Another turn follows only while transfers run, the last turn moved bytes and time is left. An
  // idle connection thus costs one turn, and a fast one cannot hold up the frame for long.
  for (bool moving = true; moving;) {
    const curl_off_t before = bytesMoved_;
    curl_multi_perform(multi_.get(), &count);
    moving = count > 0 && bytesMoved_ != before && SteadyClock::now() < deadline;
  }
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    const auto found = std::ranges::find(pending_, message->easy_handle, &CurlExchange::Easy);
    if (message->msg == CURLMSG_DONE && found != pending_.end()) (*found)->End(message->data.result);
  }
}

// Pumps at least once, even without patience, and is true at once when nothing is pending. Replies
// are not taken here; their owners still have to poll. The poll below wakes early on network
// activity, and its short nap keeps the deadline check regular.
bool CurlClient::Wait(std::chrono::milliseconds patience) {
  constexpr int kNapMilliseconds = 10;
  const auto deadline = SteadyClock::now() + patience;
  while (true) {
    Pump();
    if (std::ranges::all_of(pending_, &CurlExchange::IsOver)) return true;
    if (SteadyClock::now() >= deadline) return false;
    curl_multi_poll(multi_.get(), nullptr, 0, kNapMilliseconds, nullptr);
  }
}

}  // namespace

HttpClient& HttpClient::Default() { return CurlClient::Instance(); }

int PendingHttpRequests() { return CurlClient::Instance().Pending(); }

bool WaitForHttp(std::chrono::milliseconds patience) { return CurlClient::Instance().Wait(patience); }

std::string EscapeUrl(std::string_view text) {
  // libcurl takes a length of 0 as a request to measure the text itself, which need not end in a
  // zero byte.
  if (text.empty()) return {};
  const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  if (!escaped) Fail("A text of {} bytes is too long for an address", text.size());
  return escaped.get();
}

bool IsWebUrl(std::string_view url) { return HostOf(url).has_value(); }

}  // namespace quillon
