// Every HTTP exchange of the game. Each runs as a routine of its host and is answered once, in a later frame; when
// the host ends first, so does the request, and its handler is never called. Nothing is ever retried.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/http.h"
#include "engine/scene/behaviour.h"

namespace quillon {

class Text;

// `ok` only for a whole reply with status 200. `data` is the reply's body, or the error text of a failed request.
template <class T>
using ToolEvent = std::function<void(bool ok, const T& data)>;

class NetworkTool {
 public:
  static void AsyncGet(Behaviour& host, std::string url, ToolEvent<std::string> handler = {});
  // `progress` shows the percentage of the download when `isDown`, else of the upload. The host may drop the request
  // by stopping the routine, and its handler is then never called.
  static Behaviour::RoutineId AsyncPost(Behaviour& host, std::string url, HttpForm form, ToolEvent<std::string> handler,
                                        Handle<Text> progress = {}, bool isDown = false);
  // `progress` shows the percentage of the upload, then of the download.
  static void AsyncPost(Behaviour& host, std::string url, std::string data, ToolEvent<std::string> handler,
                        Handle<Text> progress = {});

  static std::string UrlEncode(std::string_view text) { return EscapeUrl(text); }

  // The first local address of the family; empty when there is none.
  static std::string GetIPv4();
  static std::string GetIPv6();

  // The routine behind all of the above, which logs nothing. `watch` sees the exchange in every frame.
  static Behaviour::RoutineId Send(Behaviour& host, HttpRequest request, std::function<void(HttpReply)> done,
                                   std::function<void(const HttpExchange&)> watch = {});
};

}  // namespace quillon
