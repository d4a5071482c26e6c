/*
 * Covers requests sent through NetworkTool and the server information that CallServer loads with
 * them. Most request tests put a FakeHttp in the network's place and set replies by hand, while
 * the others talk to a GameServer or RawServer over real sockets. Replies are delivered only while
 * the stage steps, so a test sets or awaits the reply, runs Frame or Settle, and then looks at the
 * result. CallServer keeps its fields from one parse to the next, and several tests build on that.
 */
#include "engine/widgets/text.h"
#include "foundation/game_config.h"
#include "server/game_server.h"
#include "service_test.h"
#include "services/network/call_server.h"
#include "services/network/network_tool.h"
#include "support/fake_http.h"
#include "support/raw_socket.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::Property;

class Network : public ServiceTest {
 protected:
  // The callback holds `this` and appends to `answers`, so the order of the entries is the order
  // of delivery.
  ToolEvent<std::string> Record() {
    return [this](bool ok, const std::string& data) { answers.emplace_back(ok, data); };
  }

  std::vector<std::pair<bool, std::string>> answers;
};

TEST_F(Network, OnlyStatus200IsOkAndEveryRequestIsAnsweredOnceInALaterFrame) {
  FakeHttp http;
  // The four replies map to the four answers below: 200 is ok even with an empty body, 202 fails
  // but hands over its body, 500 hands over "HTTP 500" instead of its body, and status 0 hands
  // over the error text.
  for (const HttpReply& reply : {HttpReply{200, ""}, {202, "later"}, {500, "Success"}, {0, "", "no route"}}) {
    NetworkTool::AsyncGet(host, "http://game.invalid", Record());
    http.Last().reply = reply;
  }
  // Without a callback the reply has nowhere to go, and must neither crash nor add an answer.
  NetworkTool::AsyncGet(host, "http://game.invalid");
  http.Last().reply = HttpReply{200, "for nobody"};
  EXPECT_THAT(answers, IsEmpty());
  Frame();
  // A second frame would show an answer that was delivered twice.
  Frame();
  EXPECT_THAT(answers,
              ElementsAre(Pair(true, ""), Pair(false, "later"), Pair(false, "HTTP 500"), Pair(false, "no route")));
}

TEST_F(Network, ARequestEndsWithItsHost) {
  // Receive without a marker reads until the client leaves, so this server never replies. Its
  // thread is joined on destruction, which means the test can end only if destroying the host
  // really closes the connection.
  const RawServer silent([](const RawSocket& client) { client.Receive(); });
  NetworkTool::AsyncGet(host, silent.Url(), Record());
  Frame();
  EXPECT_EQ(PendingHttpRequests(), 1);
  host.node().Destroy();
  Frame();
  Frame();
  EXPECT_EQ(PendingHttpRequests(), 0);
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Network, TheProgressTextFollowsTheAskedDirection) {
  FakeHttp http;
  Text& text = Place<Text>();
  const auto shownAt = [&](float uploaded, float downloaded) {
    http.Last().uploaded = uploaded;
    http.Last().downloaded = downloaded;
    Frame();
    return text.GetText();
  };
  NetworkTool::AsyncPost(host, "http://game.invalid", HttpForm{}, {}, &text, false);
  EXPECT_EQ(text.GetText(), "0%");
  // The percentage is cut, not rounded: 0.999 shows 99%, so 100% appears only when all is through.
  EXPECT_EQ(shownAt(0.999f, 0.5f), "99%");
  NetworkTool::AsyncPost(host, "http://game.invalid", HttpForm{}, {}, &text, true);
  EXPECT_EQ(shownAt(1, 0.5f), "50%");
  // With no direction given, the text shows the upload while that is under way (25%) and the
  // download once the upload is complete (75%). It ends each frame on the newest request's figure,
  // although the earlier ones are still unanswered.
  NetworkTool::AsyncPost(host, "http://game.invalid", "a=1", {}, &text);
  EXPECT_EQ(shownAt(0.25f, 0), "25%");
  EXPECT_EQ(shownAt(1, 0.75f), "75%");
  // The requests are still open and were given a pointer to this text; the next frames must not
  // write through it.
  text.node().Destroy();
  Frame();
  Frame();
}

TEST_F(Network, ASaveTravelsToTheRealServerAndBack) {
  const GameServer server({folder.Path() / "server.db"});
  Settings::Current().server = server.Url() + "/";
  const std::string save(3 << 20, 'S');
  Text& text = Place<Text>();
  const HttpForm form{{{"game_id", "10007"}, {"up_key", "ABCD2345"}}, {{"file", save, "uptemp.txt", "text/plain"}}};
  NetworkTool::AsyncPost(host, GameConfig::UpUrl(), form, Record(), &text);
  // The upload has to be answered before the download asks for the same save.
  Settle();
  EXPECT_EQ(text.GetText(), "100%");
  NetworkTool::AsyncPost(host, GameConfig::DownUrl(), "game_id=10007&up_key=ABCD2345", Record());
  Settle();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_THAT(answers[0], Pair(true, "Success"));
  // Compared inside EXPECT_TRUE so that a failure does not print three megabytes.
  EXPECT_TRUE(answers[1] == std::pair(true, save));
}

class ServerInformation : public ServiceTest {
 protected:
  void Load(std::string url) {
    // The callback refers to this local, so it must not run after Load returns. The extra frame
    // below is there to catch a second call.
    int ends = 0;
    info.AsyncLoad(host, std::move(url), GameConfig::ChnlID, [&ends] { ++ends; });
    Settle();
    Frame();
    EXPECT_EQ(ends, 1);
  }
  // Wraps the entry under the key "7" to match the channel set here: Parse("[]") passes {"7": []}.
  bool Parse(std::string_view entry) {
    info._chnl_id = 7;
    return info.ParseData(fmt::format(R"({{"7": {}}})", entry));
  }

  CallServer info;
};

TEST_F(ServerInformation, TheDownloadOverridesTheBuiltInCopyOnlyWhenItIsGood) {
  Settings::Current().server = "http://built.invalid";
  const GameServer server({folder.Path() / "server.db"});
  // No length is announced, so the body ends when RawServer closes the connection after this
  // answer.
  const RawServer portal([](const RawSocket& client) { client.Send("HTTP/1.1 200 OK\r\n\r\n<html>"); });
  ExpectError("no JSON object");
  // The bad sources come before the good one, while the built-in address is still in place to be
  // kept.
  for (const std::string& url : {std::string("file:///etc/passwd"), server.Url() + "/none", portal.Url()}) {
    Load(url);
    EXPECT_EQ(info._save_url, "http://built.invalid/vorn/save.php");
  }
  Load(server.Url() + "/vorn/info.txt");
  EXPECT_EQ(info._save_url, server.Url() + "/vorn/save.php");
  EXPECT_EQ(info._rank_url, server.Url() + "/vorn/rank.php");
}

TEST_F(ServerInformation, KeepsWhatAnEntryLacksAndStopsAtABadFlag) {
  EXPECT_TRUE(Parse(R"({"payflag": "1", "adsflag": 2, "qqgroup": 12345, "saveurl": "http://a"})"));
  EXPECT_TRUE(Parse(R"({"rankurl": "http://b", "qqgroup": null})"));
  ExpectError("adsflag");
  EXPECT_FALSE(Parse(R"({"payflag": 3, "adsflag": "x", "saveurl": "http://c"})"));
  EXPECT_FALSE(Parse("[]"));
  EXPECT_EQ(std::tie(info._pay_flag, info._ads_flag, info._qq_group, info._save_url, info._rank_url),
            std::tuple(3, 2, "12345", "http://a", "http://b"));
}

TEST_F(ServerInformation, ListsWholeRecommendationsByWeight) {
  const auto game = [](std::string_view rest) {
    return fmt::format(R"({{"name": "n", "icon": "i", "desc1": "", "desc2": "", {}}})", rest);
  };
  ExpectError("\"id\"");
  // Three of the six entries survive. The game with id 4 has no url, "x" is no number, and the
  // bare 4 is no object. The string "3" does count as an id, and a game without "wij" sorts last,
  // which gives 3 (9), 1 (5), 2.
  EXPECT_TRUE(Parse(fmt::format(R"({{"rcmlist": [{}, {}, {}, {}, {}, 4]}})", game(R"("id": 1, "url": "u", "wij": 5)"),
                                game(R"("id": 2, "url": "u")"), game(R"("id": "3", "url": "u", "wij": 9)"),
                                game(R"("id": 4)"), game(R"("id": "x", "url": "u")"))));
  EXPECT_THAT(info.RcmList(),
              ElementsAre(Property(&RecomData::ID, 3), Property(&RecomData::ID, 1), Property(&RecomData::ID, 2)));
  EXPECT_FALSE(info.ParseData("{}"));
  EXPECT_FALSE(info.CanRcm());
}

TEST_F(ServerInformation, ComparesTheFirstThreePartsOfAVersionAsNumbers) {
  info._ver_now = "1.2.9";
  info._ver_max = info._ver_min = "2.0.0";
  // Although 2.0.0 is newer than 1.2.9, no update is offered until there is an address to fetch it
  // from.
  EXPECT_FALSE(info.NeedUpd() || info.ForceUpd());
  info._upd_url = "http://a";
  // As text, "1.2.10" would sort before "1.2.9". A fourth part is ignored, readable or not, while
  // a missing or unreadable part among the first three makes the version count as not newer.
  for (const auto& [version, newer] : {std::pair{"1.2.10", true},
                                       {"2.0.0.x", true},
                                       {"1.2.9.1", false},
                                       {"1.1.99", false},
                                       {"1.3", false},
                                       {"2.x.0", false},
                                       {"", false}}) {
    info._ver_max = version;
    EXPECT_EQ(info.NeedUpd(), newer) << version;
  }
  // The loop left `_ver_max` empty, so this rests on `_ver_min` alone.
  EXPECT_TRUE(info.ForceUpd());
}

}  // namespace
}  // namespace quillon
