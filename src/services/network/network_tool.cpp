/*
 * Starts HTTP requests and polls each once a frame, in a routine of the host, until its reply is
 * there. The public requests differ in what they send and which progress they show, and all go
 * through Send. ReportTo wraps the caller's handler and turns the raw reply into a success flag
 * with a body or an error text.
 */
#include "services/network/network_tool.h"

#include "engine/core/arithmetic.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/widgets/text.h"

namespace quillon {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr auto kFormTimeout = std::chrono::seconds(200);
// A form's reply may be a whole cloud save.
constexpr size_t kMostFormReplyBytes = size_t{64} << 20;

// Takes everything by value, because the routine outlives the call that started it and must own
// what it uses between frames.
Routine Exchange(std::unique_ptr<HttpExchange> exchange, std::function<void(HttpReply)> done,
                 std::function<void(const HttpExchange&)> watch) {
  if (watch) watch(*exchange);
  std::optional<HttpReply> reply;
  while (!reply) {
    // Waiting comes before the first poll, so even a reply that is ready at once arrives in a
    // later frame.
    co_await NextFrame();
    reply = exchange->Poll();
    // After the poll, so the watcher also sees the final state before `done` runs.
    if (watch) watch(*exchange);
  }
  // The finished request is released first and holds nothing while the handler runs, which may
  // start another.
  exchange.reset();
  done(std::move(*reply));
}

// Playing offline is nothing wrong, so a failed request is no error of the game.
std::function<void(HttpReply)> ReportTo(ToolEvent<std::string> handler, bool logsStatus) {
  return [handler = std::move(handler), logsStatus](HttpReply reply) {
    // Status 404 becomes the error "HTTP 404", which the handler gets in place of the body. Status
    // 204 sets no error, yet the handler gets false, with the body.
    if (reply.error.empty() && reply.status >= kFirstErrorStatus) reply.error = fmt::format("HTTP {}", reply.status);
    const bool completed = reply.error.empty();
    if (!completed) LogInfo("A request failed: {}", reply.error);
    if (completed && reply.status != HttpReply::kOk && logsStatus) LogInfo("A request got status {}", reply.status);
    if (handler) handler(completed && reply.status == HttpReply::kOk, completed ? reply.body : reply.error);
  };
}

void ShowPercentage(const Handle<Text>& progress, float share) {
  // The text may be gone before the request ends, hence the test. A share of 0.25 shows as 25%.
  if (progress) progress->SetText(fmt::format("{}%", ToInt(share * 100)));
}

std::string FirstAddress(AddressFamily family) {
  const auto addresses = LocalAddresses(family);
  return addresses.empty() ? std::string() : addresses.front();
}

}  // namespace

void NetworkTool::AsyncGet(Behaviour& host, std::string url, ToolEvent<std::string> handler) {
  Send(host, {.url = std::move(url)}, ReportTo(std::move(handler), true));
}

Behaviour::RoutineId NetworkTool::AsyncPost(Behaviour& host, std::string url, HttpForm form,
                                            ToolEvent<std::string> handler, Handle<Text> progress, bool isDown) {
  return Send(
      host,
      {.url = std::move(url), .form = std::move(form), .timeout = kFormTimeout, .maxReplyBytes = kMostFormReplyBytes},
      ReportTo(std::move(handler), false), [progress = std::move(progress), isDown](const HttpExchange& exchange) {
        ShowPercentage(progress, isDown ? exchange.downloaded : exchange.uploaded);
      });
}

void NetworkTool::AsyncPost(Behaviour& host, std::string url, std::string data, ToolEvent<std::string> handler,
                            Handle<Text> progress) {
  Send(host, {.url = std::move(url), .text = std::move(data)}, ReportTo(std::move(handler), false),
       [progress = std::move(progress)](const HttpExchange& exchange) {
         // At an upload share of 0.25 this shows 25%; once the share reaches 1, the download's
         // percentage takes over.
         ShowPercentage(progress, exchange.uploaded < 1 ? exchange.uploaded : exchange.downloaded);
       });
}

std::string NetworkTool::GetIPv4() { return FirstAddress(AddressFamily::IPv4); }

std::string NetworkTool::GetIPv6() { return FirstAddress(AddressFamily::IPv6); }

Behaviour::RoutineId NetworkTool::Send(Behaviour& host, HttpRequest request, std::function<void(HttpReply)> done,
                                       std::function<void(const HttpExchange&)> watch) {
  // The request is started before the routine exists, so it does not wait for the first frame.
  return host.StartRoutine(
      Exchange(HttpClient::Current().Start(std::move(request)), std::move(done), std::move(watch)));
}

}  // namespace quillon
