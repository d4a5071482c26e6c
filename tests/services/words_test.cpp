/*
 * Follows the forbidden word list from its sources, a built-in copy, a dated cache file and the
 * server, to the answers of CheckWord. A test writes the cache file, calls Start for a fresh
 * WordManager, and looks up texts with Found. `ends` counts the callbacks of the latest Start. The
 * clock is held at 6 March 2024, so the age of a cache is fixed.
 */
#include "engine/platform/clock.h"
#include "engine/platform/crypto.h"
#include "engine/platform/resources.h"
#include "foundation/storage/secret_tool.h"
#include "server/game_server.h"
#include "service_test.h"
#include "services/words/word_manager.h"
#include "support/fake_http.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

class Words : public ServiceTest {
 protected:
  // The member starts at 00:30 UTC; taking off the local offset makes it 00:30 local time. At
  // UTC+8 that is 16:30 UTC on the 5th, so a day reckoned in UTC would come out wrong.
  Words() { clock.Advance(-LocalOffset(WallClockNow())); }

  static std::string Cache(std::string_view day, std::string_view list) {
    return fmt::format("{} {}", day, SecretTool::RijndaelEncrypt(EncodeBase64(list), Settings::Current().wordKey));
  }
  void Start() {
    words = {};
    ends = 0;
    words.AsyncLoad(host, Settings::Current().WordListUrl(), 5, Settings::Current().wordKey, [this] { ++ends; });
  }
  std::string Found(std::string_view text) const {
    // Filled beforehand to prove that a miss clears the word and does not merely leave it.
    std::string word = "stale";
    const bool found = words.CheckWord(text, word);
    EXPECT_EQ(found, !word.empty());
    return word;
  }

  ManualClock clock{std::chrono::sys_days(2024y / 3 / 6) + 30min};  // local time, once the fixture stands
  std::filesystem::path cache = folder.Path() / "Word.txt";
  WordManager words;
  int ends = 0;
};

TEST_F(Words, ReportsTheEarliestAddedWordThatIsNotExempt) {
  // The order in the list decides, not the order in the text: 乙 is listed before 甲. 中国 is listed
  // but never reported, the empty entry between the bars matches nothing, and "Bad" does not match
  // "bad".
  ReplaceFile(cache, Cache("2024/3/6", "中国|乙||甲|Bad"));
  Start();
  EXPECT_EQ(Found("甲乙"), "乙");
  EXPECT_EQ(Found("中国甲"), "甲");
  EXPECT_EQ(Found("中国bad"), "");
}

TEST_F(Words, DownloadsWhenTheCacheIsOldOrUnusable) {
  struct Case {
    std::string text;
    bool gives;
    bool downloads;
  };
  ExpectError("damaged");
  // Against 6 March, a list four days old is used as it is, and one five days old is used but also
  // fetched anew. Text after the list, an impossible date or an unreadable list makes the file
  // give nothing.
  for (const Case& each : {Case{Cache("2024/3/2", "甲"), true, false},
                           {Cache("2024/3/1", "甲"), true, true},
                           {Cache("2024/3/6", "甲") + " x", false, true},
                           {Cache("2024/2/30", "甲"), false, true},
                           {"2024/3/6 AAAA", false, true},
                           {"", false, true}}) {
    FakeHttp http;
    ReplaceFile(cache, each.text);
    Start();
    EXPECT_EQ(Found("甲") == "甲", each.gives) << each.text;
    EXPECT_EQ(http.Count() == 1, each.downloads) << each.text;
    // A usable, recent cache ends the load within Start; otherwise the end waits for a reply,
    // which is not given here.
    EXPECT_EQ(ends == 1, !each.downloads);
  }
}

TEST_F(Words, OnlyAGoodReplyAddsWordsAndRewritesTheCache) {
  FakeHttp http;
  const std::string old = Cache("2020/1/1", "甲");
  // So old that each Start asks the server. The good reply must come last, because it rewrites
  // this file with today's date.
  ReplaceFile(cache, old);
  const auto answer = [&](HttpReply reply) {
    Start();
    http.Last().reply = std::move(reply);
    Frame();
    EXPECT_EQ(ends, 1);
  };
  ExpectError("Base64");
  for (const HttpReply& bad : {HttpReply{500, R"({"data":"YQ=="})"},
                               {200, R"({"a":""}{"data":"YQ=="})"},
                               {200, R"({"data":"})"},
                               {200, R"({"data":"a*"})"},
                               {200, ""}}) {
    answer(bad);
    EXPECT_EQ(Found("a"), "");
    EXPECT_EQ(ReadFile(cache), old) << bad.body;
  }
  answer({200, R"({"code":1,"data":"Pz8\/fHxh"})"});
  EXPECT_EQ(Found("a???") + Found("a") + Found("a甲"), "???a甲");
  EXPECT_EQ(ReadFile(cache), Cache("2024/3/6", "???||a"));
}

TEST_F(Words, AFirstStartKnowsTheBuiltInListAndCachesTheServers) {
  const GameServer server({folder.Path() / "server.db"});
  Settings::Current().server = server.Url();
  Start();
  std::istringstream plain(ReadResource("server/words.txt").value());
  for (std::string word; std::getline(plain, word);) EXPECT_NE(Found(word), "") << "run scripts/seal-words";
  // No frame has run yet, so the words found above came from the built-in list and not from the
  // server.
  EXPECT_EQ(ends, 0);
  Settle();
  Start();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Found("出售外挂"), "外挂");
}

}  // namespace
}  // namespace quillon
