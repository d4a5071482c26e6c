/*
 * Ties fixed paths to the leaderboard, the cloud store and the documents. The listener hands a
 * request to a handler made by Reply, which for a service turns it into a ServerRequest through
 * View, calls the service and maps what it throws to a status. One Database stands behind the
 * services and is declared ahead of them, so it is built first and destroyed last. Routes are set
 * before the listener starts, and the port and URL are known only afterwards.
 */
#include "server/game_server.h"

#include "engine/core/log.h"
#include "server/cloud_store.h"
#include "server/documents.h"
#include "server/leaderboard.h"
#include "server/listener.h"

namespace quillon {
namespace {

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
// What a form may hold beside its file.
constexpr size_t kFormOverhead = 64 << 10;

// The query is kept as it was sent, because the token is checked against that text and not against
// the decoded fields. It points into source.target, so the result must not outlive `source`.
// Without a question mark the query stays empty.
ServerRequest View(const httplib::Request& source) {
  ServerRequest request{.peer = source.remote_addr};
  if (const size_t mark = source.target.find('?'); mark != std::string::npos) {
    request.query = std::string_view(source.target).substr(mark + 1);
  }
  for (const auto& [name, value] : source.params) request.fields.emplace(name, value);
  for (const auto& [name, part] : source.files) request.fields.emplace(name, part.content);
  return request;
}

void Refuse(httplib::Response& response, Status status, std::string_view reason) {
  response.status = static_cast<int>(status);
  response.set_content(fmt::format("Error: {}", reason), kText);
}

// A Refusal gives the client its own status and text. Any other exception is logged, and the
// client learns only that the server failed. The type is set after the answer has returned, so a
// reply that failed goes out as plain text and not under `type`.
httplib::Server::Handler Reply(const char* type, std::function<std::string(const httplib::Request&)> answer) {
  return [type, answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
    try {
      response.body = answer(request);
      response.set_header("Content-Type", type);
    } catch (const Refusal& refusal) {
      Refuse(response, refusal.status, refusal.what());
    } catch (const std::exception& error) {
      LogError("{}: {}", request.path, error.what());
      Refuse(response, Status::Failed, "the server failed");
    }
  };
}

template <class Service>
httplib::Server::Handler Reply(const char* type, Service& service,
                               std::string (Service::*answer)(const ServerRequest&)) {
  // The handler holds the service by reference, so the service must live until the listener has
  // stopped.
  return Reply(type, [&service, answer](const httplib::Request& request) { return (service.*answer)(View(request)); });
}

std::string UrlOf(const std::string& host, int port) {
  return fmt::format("http://{}:{}", host.find(':') == std::string::npos ? host : "[" + host + "]", port);
}

}  // namespace

class GameServer::Endpoints {
 public:
  explicit Endpoints(Options options)
      : database(std::move(options.database)),
        publicUrl_(std::move(options.publicUrl)),
        listener_(options.workers, {.mostBodyBytes = CloudStore::kMostBytes + kFormOverhead,
                                    .headTime = options.headTime,
                                    .requestTime = options.requestTime,
                                    .connectionsPerAddress = options.connectionsPerAddress}) {
    while (publicUrl_.ends_with('/')) publicUrl_.pop_back();
    // The routes must be in place first, as Start returns with the listener's thread already
    // taking requests.
    Route();
    // With port 0 in the options, this is the port that the system chose, so the URL is built from
    // it and not from the options.
    port = listener_.Start(options.host, options.port);
    url = UrlOf(options.host, port);
  }

  Database database;
  std::string url;
  int port = 0;

 private:
  void Route() {
    Listener& http = listener_;
    // Paths are regular expressions to the library, so each dot is escaped to match only a dot.
    http.Get(R"(/vorn/info\.txt)", Reply(kJson, [this](const auto& request) { return InfoDocument(Origin(request)); }));
    http.Get(R"(/time\.php)", Reply(kText, [](const auto&) { return TimeDocument(); }));
    http.Get(R"(/vorn/save\.php)", Reply(kText, leaderboard_, &Leaderboard::Submit));
    http.Get(R"(/vorn/rank\.php)", Reply(kJson, leaderboard_, &Leaderboard::Ranks));
    http.Get(R"(/vorn/rand\.php)", Reply(kJson, leaderboard_, &Leaderboard::Opponent));
    http.Post(R"(/vorn/up\.php)", Reply(kText, cloud_, &CloudStore::Upload));
    http.Post(R"(/vorn/dw\.php)", Reply(kText, cloud_, &CloudStore::Download));
    http.Get(R"(/qudao/vozoved/words\.json)", Reply(kJson, [](const auto&) { return WordsDocument(); }));
    http.Get(R"(/a81\.html)", Reply(kHtml, [](const auto&) { return ServerFile("privacy.html"); }));
    http.Get(R"(/a82\.html)", Reply(kHtml, [](const auto&) { return ServerFile("service.html"); }));

    // The listener's own refusals bypass the library and write these two headers themselves, so a
    // change here belongs there too.
    http.set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});
    // The library calls this for error statuses, including those set by Refuse, whose body must
    // stay. An unknown path has no body and gets "Error: status 404".
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
      if (response.body.empty()) response.set_content(fmt::format("Error: status {}", response.status), kText);
    });
  }

  // The address at which the connection arrived, which is where the server listens, or one of the machine's own when
  // it listens on all of them. The Host header is never believed: a stranger would have saves sent elsewhere.
  std::string Origin(const httplib::Request& request) const {
    return publicUrl_.empty() ? UrlOf(request.local_addr, request.local_port) : publicUrl_;
  }

  // Kept without slashes at its end, as the paths put behind it begin with one. Empty means that
  // Origin uses the connection's local address.
  std::string publicUrl_;
  Leaderboard leaderboard_{database};
  CloudStore cloud_{database};
  Listener listener_;  // last, so that it stops before what it serves is gone
};

GameServer::GameServer(Options options) : endpoints_(std::make_unique<Endpoints>(std::move(options))) {}

// Defined here because the unique_ptr needs the complete Endpoints to delete it.
GameServer::~GameServer() = default;

const std::string& GameServer::Url() const { return endpoints_->url; }

int GameServer::Port() const { return endpoints_->port; }

// The result is of no interest: running any statement opens the file, so a failure shows here and
// not at a player's first request.
void GameServer::CheckDatabase() { endpoints_->database.Run("SELECT 1"); }

}  // namespace quillon
