// quillon-server: the game's server for many players. It runs until it is interrupted or terminated.
#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "server/game_server.h"

namespace quillon {
namespace {

// Splits at the last colon, so that an IPv6 host keeps its own: "[::1]:8470" gives the host "::1"
// and the port 8470. The options change only after every check has passed.
void ReadAddress(std::string_view address, GameServer::Options& options) {
  const size_t colon = address.rfind(':');
  std::string_view host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  // Without a colon, npos + 1 wraps to 0 and this is the whole text, which is harmless because the
  // check below refuses a missing colon.
  const std::string_view digits = address.substr(colon + 1);
  // The 16-bit type sets the range: from_chars reports 70000 as out of range. The comparison with
  // the end of the text refuses "80x".
  uint16_t port = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  if (colon == std::string_view::npos || host.empty() || result.ec != std::errc() ||
      result.ptr != digits.data() + digits.size()) {
    Fail("--listen: expected HOST:PORT, as in 127.0.0.1:8470");
  }
  options.host = host;
  options.port = port;
}

int Run(int argc, char** argv) {
  // Each worker serves one connection at a time, so at the default bound of 8 a single address can
  // hold a quarter of the 32.
  GameServer::Options options{.database = "quillon-server.db", .workers = 32};
  std::string address = "127.0.0.1:8470";
  CLI::App app("The server of Quillon: time, leaderboard, opponents and cloud saves.", "quillon-server");
  app.set_version_flag("--version", AppVersion());
  // Set before the options are added, because each copies these defaults when it is created; the
  // help then shows the initial values.
  app.option_defaults()->always_capture_default();
  app.add_option("--listen", address, "Where to listen; port 0 is any free one")
      ->type_name("HOST:PORT")
      ->envname("QUILLON_LISTEN");
  app.add_option("--db", options.database, "The database, created when missing")
      ->type_name("FILE")
      ->envname("QUILLON_DB");
  app.add_option("--public-url", options.publicUrl,
                 "The address that players are told to use; by default the one listened on")
      ->type_name("URL")
      ->envname("QUILLON_PUBLIC_URL");
  int headSeconds = 10;
  int requestSeconds = 120;
  app.add_option("--head-seconds", headSeconds, "The time that a request's line and headers may take")
      ->check(CLI::PositiveNumber)
      ->envname("QUILLON_HEAD_SECONDS");
  app.add_option("--request-seconds", requestSeconds, "The time that a whole request may take, with its reply")
      ->check(CLI::PositiveNumber)
      ->envname("QUILLON_REQUEST_SECONDS");
  app.add_option("--connections-per-address", options.connectionsPerAddress,
                 "The connections of one address that are served at once; 0 for any number, as behind a proxy")
      ->check(CLI::NonNegativeNumber)
      ->envname("QUILLON_CONNECTIONS_PER_ADDRESS");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as CLI::Success and end with status 0. Real parse errors
    // are not caught here and go on to main.
    return app.exit(request);
  }
  ReadAddress(address, options);
  options.headTime = std::chrono::seconds(headSeconds);
  options.requestTime = std::chrono::seconds(requestSeconds);
  if (options.database.empty()) Fail("--db: expected a file");
  if (!options.publicUrl.empty() && !IsWebUrl(options.publicUrl)) Fail("--public-url: expected an http or https URL");

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  // Threads inherit this mask. In a thread without it, a signal would take its default action and
  // end the process before any destructor ran.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  GameServer server(options);
  // A database that cannot be opened ends the program here, before the address is announced.
  server.CheckDatabase();
  fmt::print("Listening on {}\n", server.Url());
  // Output to a pipe or file is buffered, and the wait below would hold back the line, which with
  // port 0 is where the chosen port is told.
  std::fflush(stdout);
  int received = 0;
  // sigwait gives 0 once a signal has come, so an ordinary stop exits with status 0. Returning
  // destroys the server, which stops the listener.
  return sigwait(&endings, &received);
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) {
  try {
    return quillon::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillon-server: %s\n", error.what());
    return 1;
  }
}
