/*
 * Runs a real GameServer inside the test process, on a database file in a temporary folder, and
 * checks its replies. Well-formed requests go through Fetch, with SignedUrl adding what the
 * ranking pages demand, while malformed, unfinished or slow ones are written byte for byte to a
 * RawSocket. The server object is replaceable: emplacing it again on the same database path keeps
 * the stored data but nothing held in memory, which is how the tests show what was really saved.
 * Limits are checked on both sides, so that a refusal is known to come from the limit and not from
 * some other flaw in the request.
 */
#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "driver/temp_data_folder.h"
#include "engine/core/json.h"
#include "engine/platform/clock.h"
#include "foundation/storage/secret_tool.h"
#include "server/cloud_store.h"
#include "server/game_server.h"
#include "support/fetch.h"
#include "support/logged_errors.h"
#include "support/raw_socket.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Only so that a server which never answers fails a test instead of stalling it.
constexpr auto kPatience = 30s;
// Its answer has a body that starts with "0=", so finding that just after the blank line of a raw
// reply proves the request was served.
constexpr std::string_view kTimeRequest = "GET /time.php HTTP/1.1\r\n\r\n";

class Server : public testing::Test {
 protected:
  Server() { Restart(); }

  // emplace destroys the old server before it builds the new one, so the two never hold the
  // database at the same time.
  void Restart() { server.emplace(GameServer::Options{.database = database}); }
  HttpReply Get(std::string_view path) { return Fetch({server->Url() + std::string(path)}); }
  HttpReply Signed(std::string_view path, std::string_view query) { return Get(SignedUrl(path, query)); }

  // The rank test expects the fixed values of time, figure, force and race back. Only the name is
  // escaped, so a player key must consist of characters that can stand in a query as they are.
  static std::string World(std::string_view player, std::string_view name, int level, int64_t power) {
    return fmt::format("plat_id=1&user_key={}&name={}&time=300&level={}&power={}&figure=4&force=5&race=6", player,
                       EscapeUrl(name), level, power);
  }
  // A failed ASSERT leaves only this helper, not the calling test, which then runs on without the
  // row.
  void Submit(std::string_view player, std::string_view name, int level, int64_t power) {
    ASSERT_EQ(Signed("/vorn/save.php", World(player, name, level, power)).body, "Success");
  }
  // Keeps the order of the rows, so that callers can check a ranking with ElementsAre.
  static std::vector<std::string> Names(const HttpReply& reply, std::string_view list) {
    const JsonValue document = ParseJson(reply.body).value();
    std::vector<std::string> names;
    for (const JsonValue& row : document.at(list).as_array()) names.emplace_back(row.at("name").as_string());
    return names;
  }
  HttpReply Ranks(int level) { return Signed("/vorn/rank.php", fmt::format("plat_id=1&level={}", level)); }

  HttpReply Upload(std::string code, std::string file, std::string game = "10007") {
    HttpForm form{{{"game_id", std::move(game)}, {"up_key", std::move(code)}}};
    form.files.push_back({"file", std::move(file), "uptemp.txt", "text/plain"});
    return Fetch({server->Url() + "/vorn/up.php", std::move(form)});
  }
  // The reply limit equals the largest save the server accepts, so that one can come back whole.
  HttpReply Download(std::string code) {
    return Fetch({.url = server->Url() + "/vorn/dw.php",
                  .form = HttpForm{{{"game_id", "10007"}, {"up_key", std::move(code)}}},
                  .maxReplyBytes = CloudStore::kMostBytes});
  }
  // Sends the request exactly as given and returns the whole reply, status line and headers
  // included, or an empty string if the server hangs up without a word. A non-null `from` picks
  // the local address to connect from.
  std::string Raw(std::string_view request, const char* from = nullptr) {
    const RawSocket socket;
    socket.GiveUpAfter(kPatience);
    socket.Connect(server->Port(), from);
    socket.Send(request);
    return socket.Receive();
  }

  // The order matters: the path is built from the folder, and the server, declared last, is
  // destroyed first, before its database's folder goes.
  TempDataFolder folder;
  std::filesystem::path database = folder.Path() / "server.db";
  std::optional<GameServer> server;
};

TEST_F(Server, TellsTheTimeItsOwnAddressesAndTheAgreement) {
  const ManualClock clock(WallTime(1'700'000'000'123ms));
  EXPECT_EQ(Get("/time.php").body, "0=1700000000123");
  EXPECT_THAT(Get("/vorn/info.txt").body, HasSubstr('"' + server->Url() + "/vorn/rank.php"));
  // What a client claims as its host must not reach the addresses it is told. The second value
  // holds characters that would shift the rest of a URL into a path or a query.
  for (const char* host : {"evil.example", "a/b?"}) {
    const std::string told = Raw(fmt::format("GET /vorn/info.txt HTTP/1.1\r\nHost: {}\r\n\r\n", host));
    EXPECT_THAT(told, HasSubstr('"' + server->Url() + "/vorn/save"));
    // Looks at the body alone, from the blank line on.
    EXPECT_THAT(told.substr(told.find("\r\n\r\n")), Not(HasSubstr(host)));
  }
  EXPECT_THAT(Get("/a81.html").body, HasSubstr("<h1>隐私政策"));
  EXPECT_THAT(Get("/a82.html").body, HasSubstr("<h1>用户协议"));

  // The public URL ends in a slash and the paths begin with one, yet the result must have a single
  // slash.
  server.emplace(GameServer::Options{.database = database, .publicUrl = "https://game.invalid/"});
  EXPECT_THAT(Get("/vorn/info.txt").body, HasSubstr("\"https://game.invalid/vorn/rank.php"));
  // Listening on every address of the machine, it names the one that the client reached.
  server.emplace(GameServer::Options{.database = database, .host = "0.0.0.0"});
  EXPECT_THAT(Raw("GET /vorn/info.txt HTTP/1.1\r\nHost: evil.example\r\n\r\n"),
              HasSubstr(fmt::format("\"http://127.0.0.1:{}/vorn/rank.php", server->Port())));
}

TEST_F(Server, KeepsOneRowForEachPlayerAndRanksALevelByPower) {
  // Quotes, a comment mark and URL characters have to survive escaping, storage and JSON
  // unchanged.
  const std::string odd = "青'); DROP TABLE worlds;--\"&=+%";
  Submit("secret-a", "旧", 2, 5);
  Submit("secret-b", odd, 3, 9);
  Submit("secret-c", "丙", 3, 10);
  // The same key again replaces its row, so level 2 becomes empty. The order that follows is the
  // largest int64, then 10, then 9; compared as text, 9 would come before 10.
  Submit("secret-a", "甲", 3, std::numeric_limits<int64_t>::max());
  Restart();
  EXPECT_THAT(Names(Ranks(2), "ranks"), IsEmpty());
  EXPECT_THAT(Names(Ranks(3), "ranks"), ElementsAre("甲", "丙", odd));
  // Numbers are sent as strings. A reader that keeps numbers as doubles would round this power,
  // which lies far beyond 2^53.
  EXPECT_THAT(Ranks(3).body, StartsWith(R"({"ranks":[{"time":"300","name":"甲","power":"9223372036854775807",)"
                                        R"("figure":"4","force":"5","race":"6"},)"));
  // Every key submitted above contains "secret", so this shows that no key is stored in readable
  // form.
  EXPECT_THAT(*ReadFile(database), Not(HasSubstr("secret")));
}

TEST_F(Server, RanksOnlyTheBestHundred) {
  // Powers 0 to 100 make 101 players, one too many, so the weakest falls out and the last name is
  // "1".
  for (int power = 0; power <= 100; ++power) Submit(std::to_string(power), std::to_string(power), 1, power);
  const auto names = Names(Ranks(1), "ranks");
  ASSERT_EQ(names.size(), 100u);
  EXPECT_EQ(names.back(), "1");
}

TEST_F(Server, DrawsOpponentsFromOtherPlayersWithinThePowers) {
  // 9 and 21 lie just outside the range asked for, 10 and 20 on its inclusive ends. The player's
  // own 15 lies within it and must still not be drawn.
  for (const int power : {9, 10, 20, 21}) Submit(fmt::format("p{}", power), std::to_string(power), 1, power);
  Submit("me", "我", 1, 15);
  const auto draw = [this](std::string_view powers) {
    return Names(Signed("/vorn/rand.php", fmt::format("plat_id=1&user_key=me&level=1&{}", powers)), "datas");
  };
  std::set<std::string> drawn;
  // If both opponents are equally likely to come first, 40 draws miss one of them about once in
  // 2^39 runs. The set sorts the names, which makes the expected order fixed.
  for (int i = 0; i < 40; ++i) drawn.insert(draw("power1=10&power2=20").at(0));
  EXPECT_THAT(drawn, ElementsAre("10", "20"));
  EXPECT_THAT(draw("power1=11&power2=19"), IsEmpty());
}

TEST_F(Server, ABadSubmissionChangesNothing) {
  Submit("a", "甲", 1, 5);
  const std::string good = World("a", "x", 1, 7);
  // Each pair spoils one field of a good query. The two large numbers are one more than an int64
  // and an int32 can hold, %FF is not valid UTF-8, and %00 puts a zero byte inside the name.
  const std::pair<std::string, std::string> spoilers[] = {{"plat_id=1", "plat_id=2"},
                                                          {"user_key=a", "user_key="},
                                                          {"user_key=a", "user_key=" + std::string(129, 'k')},
                                                          {"name=x", "name=%FF"},
                                                          {"name=x", "name=a%00b"},
                                                          {"name=x", "name=" + std::string(65, 'n')},
                                                          {"power=7", "power=-1"},
                                                          {"power=7", "power=9223372036854775808"},
                                                          {"power=7", "power=7.5"},
                                                          {"power=7", "power=7&power=8"},
                                                          {"time=300", "time=2147483648"},
                                                          {"&race=6", ""}};
  for (const auto& [from, to] : spoilers) {
    // The query is signed after it is spoiled, so the 400 is due to the field and not to the
    // token. Text to be replaced must occur in the good query, or replace throws.
    const HttpReply reply = Signed("/vorn/save.php", std::string(good).replace(good.find(from), from.size(), to));
    EXPECT_EQ(reply.status, 400) << to;
    EXPECT_THAT(reply.body, StartsWith("Error"));
  }
  // No token, an empty one, one made for another power, and a right one followed by a further
  // parameter.
  for (const std::string& query : {good, good + "&token=", good + "&token=" + RequestToken(World("a", "x", 1, 8)),
                                   good + "&token=" + RequestToken(good) + "&more=1"}) {
    for (const char* path : {"/vorn/save.php?", "/vorn/rank.php?", "/vorn/rand.php?"}) {
      EXPECT_EQ(Get(path + query).status, 403) << path << query;
    }
  }
  // A stored submission would have renamed this player or added a second row.
  EXPECT_THAT(Names(Ranks(1), "ranks"), ElementsAre("甲"));
}

TEST_F(Server, ReturnsTheLastGoodUploadUnchanged) {
  // The length is given because the text holds a zero byte. It starts like an error reply and
  // contains pieces of a multipart boundary, neither of which may be mistaken for the real thing.
  const std::string file("Error+/=\r\n--\0\xff", 14);
  EXPECT_EQ(Upload("ABCD2345", "first").body, "Success");
  EXPECT_EQ(Upload("ABCD2345", file).body, "Success");
  EXPECT_EQ(Upload("ABCD2345", "").status, 400);
  EXPECT_EQ(Upload("ABCD2345", "other", "1").status, 400);
  // A bad code is refused with 400 on upload, but on download with status 200 and an error text,
  // so a client has to read the body.
  for (const char* code : {"", "ABCD234", "ABCD23456", "../../db", "' OR 1--"}) {
    EXPECT_EQ(Upload(code, "x").status, 400) << code;
    const HttpReply reply = Download(code);
    EXPECT_EQ(reply.status, 200);
    EXPECT_THAT(reply.body, StartsWith("Error"));
  }
  Restart();
  EXPECT_EQ(Download("ABCD2345").body, file);
  EXPECT_THAT(*ReadFile(database), Not(HasSubstr("ABCD2345")));
}

TEST_F(Server, TakesASaveUpToTheBoundAndNoLarger) {
  const std::string largest(CloudStore::kMostBytes, 'A');
  EXPECT_EQ(Upload("ABCD2345", largest).body, "Success");
  EXPECT_EQ(Upload("ABCD2345", largest + "B").status, 413);
  // Compared inside EXPECT_TRUE so that a failure does not print two huge bodies.
  EXPECT_TRUE(Download("ABCD2345").body == largest);
}

TEST_F(Server, SlowsDownTheGuessingOfCodes) {
  // The clock moves only by Advance, so no new guesses are earned while the loops run.
  ManualClock clock;
  Upload("ABCD2345", "save");
  for (int i = 0; i < 30; ++i) ASSERT_EQ(Download("ABCD2345").body, "save");
  // The guesses have eight characters like a real code only while `i` is a single digit.
  for (int i = 1; i < CloudStore::kFreeGuesses; ++i) ASSERT_EQ(Download(fmt::format("GUESS00{}", i)).status, 200);
  // The right code fares no better, or the refusal would tell it from a wrong one.
  EXPECT_EQ(Download("ABCD2345").status, 429);
  // Uploads are refused too, and the download after the wait shows that "spoilt" was not stored.
  EXPECT_EQ(Upload("ABCD2345", "spoilt").status, 429);
  clock.Advance(CloudStore::kTimePerGuess);
  // One interval pays for one wrong guess. The right code does not use it up, since GUESS010 still
  // passes and GUESS011 is the first to be refused.
  EXPECT_EQ(Download("ABCD2345").body, "save");
  EXPECT_EQ(Download("GUESS010").status, 200);
  EXPECT_EQ(Download("GUESS011").status, 429);
}

TEST_F(Server, NeverSaysSuccessWithoutADatabaseAndStillTellsTheTime) {
  // The running server is not restarted, so it meets the ruined file while it handles the upload.
  ReplaceFile(database, std::string(4096, 'x'));
  ExpectError("Cannot open the database");
  const HttpReply reply = Upload("ABCD2345", "save");
  EXPECT_EQ(reply.status, 500);
  EXPECT_EQ(reply.body, "Error: the server failed");
  EXPECT_THAT(Get("/time.php").body, StartsWith("0="));
  EXPECT_THROW(server->CheckDatabase(), Error);
}

TEST_F(Server, OutlivesHostileRequests) {
  const std::string upload = "POST /vorn/up.php HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\n";
  // The length always matches the body, so a cut upload is complete as HTTP and broken only as a
  // form.
  const auto withBody = [&upload](const std::string& body) {
    return fmt::format("{}Content-Length: {}\r\n\r\n{}", upload, body.size(), body);
  };
  // Ends just after the head of the file part, so whatever is appended becomes the file's content.
  const std::string fields =
      "--b\r\nContent-Disposition: form-data; name=\"game_id\"\r\n\r\n10007\r\n"
      "--b\r\nContent-Disposition: form-data; name=\"up_key\"\r\n\r\nABCD2345\r\n"
      "--b\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\n";
  const std::string requests[] = {
      std::string("\0\xff\r\n\r\n", 6),
      "GET /../../etc/passwd HTTP/1.1\r\n\r\n",
      "GET /" + std::string(8000, 'a') + " HTTP/1.1\r\n\r\n",
      "GET /vorn/up.php HTTP/1.1\r\n\r\n",
      "GET /vorn/rank.php?%&%u&=&token=%zz HTTP/1.1\r\n\r\n",
      "GET /none HTTP/1.1\r\nRange: bytes=" + std::string(8000, '9') + "-\r\n\r\n",
      upload + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n",
      withBody(fields + "a file that was cut sho"),
      withBody("--b\r\nContent-Disposition: form-data; name=\"" + std::string(1 << 20, 'n') +
               "\"\r\n\r\n\r\n--b--\r\n"),
  };
  // Hanging up without a reply passes as well; only a success would be wrong.
  for (const std::string& request : requests)
    EXPECT_THAT(Raw(request), Not(HasSubstr(" 200 "))) << request.substr(0, 60);
  EXPECT_THAT(Download("ABCD2345").body, StartsWith("Error"));
  // The same form with its closing boundary is accepted, which ties the refusal above to the cut
  // and shows that the server still works.
  EXPECT_THAT(Raw(withBody(fields + "whole\r\n--b--\r\n")), HasSubstr("Success"));
}

TEST_F(Server, HangsUpOnAnEndlessRequest) {
  const std::string filler(0x10000, 'a');
  // A request line, a header list and a chunked body, none of which ever ends. The chunk size is
  // hexadecimal: 10000 is the 65536 bytes of the filler.
  const std::pair<std::string, std::string> floods[] = {
      {"GET /", filler},
      {"GET /time.php HTTP/1.1\r\n", "X: y\r\n"},
      {"POST /vorn/dw.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "10000\r\n" + filler + "\r\n"}};
  for (const auto& [opening, refrain] : floods) {
    const RawSocket socket;
    socket.Connect(server->Port());
    socket.Send(opening);
    // Send returns false once the server has closed the connection, which must happen before twice
    // the largest save has gone out.
    size_t sent = 0;
    while (sent < 2 * CloudStore::kMostBytes && socket.Send(refrain)) sent += refrain.size();
    EXPECT_LT(sent, 2 * CloudStore::kMostBytes) << opening;
  }
}

TEST_F(Server, RefusesAnOverlongHeadWithAStatus) {
  const std::pair<std::string, std::string> heads[] = {
      {"GET /time.php?q=" + std::string(9 << 10, 'q') + " HTTP/1.1\r\n\r\n", "414"},
      {"GET /time.php?q=" + std::string(17 << 10, 'q') + " HTTP/1.1\r\n\r\n", "414"},
      {"GET /time.php HTTP/1.1\r\n" + std::string(10 << 10, 'h') + ": y\r\n\r\n", "400"},
      {[] {
         std::string head = "GET /time.php HTTP/1.1\r\n";
         // 3000 lines of 6 bytes make 18000 bytes, with no single line being long.
         for (int i = 0; i < 3000; ++i) head += "X: y\r\n";
         return head + "\r\n";
       }(),
       "431"}};
  for (const auto& [head, status] : heads) {
    const std::string reply = Raw(head);
    EXPECT_THAT(reply, StartsWith("HTTP/1.1 " + status + ' ')) << head.size();
    EXPECT_THAT(reply, HasSubstr("\r\n\r\nError: ")) << head.size();
  }
}

// The slow client holds the only worker with a request that never ends, a byte at a time, each well within any wait
// for one read.
TEST_F(Server, CutsOffASlowRequestAndAnswersTheNextMeanwhile) {
  // The first opening never finishes its head and runs into headTime. The second has a whole head
  // but would need 5000 seconds for its body at this pace, so requestTime has to end it.
  server.emplace(GameServer::Options{.database = database, .workers = 1, .headTime = 300ms, .requestTime = 1s});
  const std::string openings[] = {"GET /time.php HTTP/1.1\r\nX-Slow: ",
                                  "POST /vorn/dw.php HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                  "Content-Length: 100000\r\n\r\ngame_id=10007&up_key="};
  for (const std::string& opening : openings) {
    const RawSocket slow;
    slow.GiveUpAfter(kPatience);
    slow.Connect(server->Port());
    slow.Send(opening);
    // A plain bool is enough, because this thread reads it only after the join.
    bool cut = false;
    std::thread trickle([&slow, &cut] {
      for (auto given = 0ms; !cut && given < kPatience; given += 50ms) {
        std::this_thread::sleep_for(50ms);
        cut = !slow.Send("a");
      }
    });
    // Must stay an EXPECT: an ASSERT would return before the join, and destroying a running
    // std::thread ends the process.
    EXPECT_THAT(Raw(kTimeRequest), HasSubstr("\r\n\r\n0=")) << opening;
    trickle.join();
    EXPECT_TRUE(cut) << opening;
  }
}

TEST_F(Server, ServesOnlyAFewConnectionsOfOneAddressAtOnce) {
  server.emplace(GameServer::Options{.database = database, .workers = 4, .connectionsPerAddress = 2});
  // A list builds each socket in place and never moves it. All stay open until the test ends.
  std::list<RawSocket> silent;
  for (int i = 0; i < 20; ++i) silent.emplace_back().Connect(server->Port());
  const std::string refused = Raw(kTimeRequest);
  EXPECT_THAT(refused, StartsWith("HTTP/1.1 429 "));
  EXPECT_THAT(refused, HasSubstr("\r\n\r\nError: "));
  // With two connections per address, the silent ones cannot take up all four workers, so a client
  // from another loopback address is still served.
  EXPECT_THAT(Raw(kTimeRequest, "127.0.0.2"), HasSubstr("\r\n\r\n0="));
}

TEST_F(Server, DoesNotShareAPortAndStopsDespiteAnIdleClient) {
  EXPECT_THROW(GameServer({.database = database, .port = server->Port()}), Error);
  // Never sends anything, so the server has to stop without waiting for its request. The empty
  // result below is the closed connection.
  const RawSocket idle;
  idle.Connect(server->Port());
  EXPECT_EQ(Get("/time.php").status, 200);
  server.reset();
  EXPECT_EQ(idle.Receive(), "");
}

}  // namespace
}  // namespace quillon
