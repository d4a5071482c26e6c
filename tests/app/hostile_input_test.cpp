// What comes from outside the game, spoilt, and then played on the real screens by the monkey.
#include <set>

#include "driver/late_world.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "foundation/storage/game_files.h"
#include "playtest/monkey/monkey.h"
#include "support/damage.h"
#include "support/game_test.h"
#include "world/save/data_manager.h"

namespace quillon {
namespace {

using namespace std::literals;

class HostileInput : public GameTest {
 protected:
  HostileInput() {
    monkey.alsoCheck = [] {
      if (HasFailure()) Fail("The monkey stops at the first error");
    };
  }
  void TearDown() override {
    if (HasFailure()) ADD_FAILURE() << "The last actions:\n" << monkey.LastActions();
  }

  void StartLateWorld() {
    Start([](D_Main& fresh) {
      FillLateWorld(fresh, 12);
      fresh.addProg.begin()->exp = 1'000'000;  // every power is open
    });
  }

  // 0 unless --gtest_random_seed asks for other taps and other damage.
  const uint64_t seed = GTEST_FLAG_GET(random_seed);
  Monkey monkey{seed};
  Chance chance{seed};
};

class DamagedSave : public HostileInput, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSave, OneThatStillLoadsCanBePlayed) {
  // By now there are projects under way, an encounter, rules and a chronicle to damage.
  StartLateWorld();
  monkey.Play(*this, 150);
  monkey.GoHome(*this);
  const JsonValue sound = DataManager::Instance().Chief().Pack();

  monkey.allowsDebts = true;
  ExpectError("was damaged");
  // The first is the save as the game wrote it, which loads as it is.
  for (const int oneIn : {0, 2, 8}) {
    Quit();
    JsonValue save = sound;
    if (oneIn > 0) Damage(save.at("main"), *ParseJson(GetParam()), chance, oneIn);
    save.at("main").at("upVersion") = C_Enume::version;
    GameTool::SaveFile("Datas/chief_0", DataManager::Key(), WriteJson(save));
    const std::optional<std::string> stored = ReadFile(GameTool::FilePath("Datas/chief_0"));
    monkey.Note(fmt::format("loads a save with {} for one value in {}", GetParam(), oneIn));
    Launch();
    if (oneIn == 0) {
      EXPECT_FALSE(IsShown("OnePanel")) << TextOf("OnePanel/Body");
    } else {
      // What it could not read is told, and the file as it was is kept.
      EXPECT_EQ(TextOf("OnePanel/Title"), "存档损坏");
      const std::string body = TextOf("OnePanel/Body");
      EXPECT_EQ(ReadFile(DataFolder() / "Datas" / body.substr(body.rfind('\n') + 1)), stored);
    }
    monkey.Play(*this, 300);
    monkey.GoHome(*this);
  }
}

INSTANTIATE_TEST_SUITE_P(Poisons, DamagedSave, testing::ValuesIn(kPoisons));

// Stands between the game and its real server, and spoils the first reply from each address.
class Meddler : public HttpClient {
 public:
  using Spoiler = std::function<void(HttpReply&)>;

  Meddler(Spoiler spoiler, int framesLate) : spoil_(std::move(spoiler)), framesLate_(framesLate) {}

  std::unique_ptr<HttpExchange> Start(HttpRequest request) override {
    const std::string address = request.url.substr(0, request.url.find('?'));
    auto real = Default().Start(std::move(request));
    if (!spoilt.insert(address.substr(address.rfind('/') + 1)).second) return real;
    return std::make_unique<Exchange>(std::move(real), *this);
  }

  std::set<std::string> spoilt;  // the last part of each address

 private:
  struct Exchange : HttpExchange {
    Exchange(std::unique_ptr<HttpExchange> real, const Meddler& meddler)
        : real(std::move(real)), spoil(meddler.spoil_), framesLate(meddler.framesLate_) {}
    std::optional<HttpReply> Poll() override {
      if (!reply) reply = real->Poll();
      if (!reply || framesLate-- > 0) return std::nullopt;
      // This server knows no other player.
      if (reply->body == R"({"datas":[]})") reply->body = R"({"datas":[{"name":"邻界","power":"5"}]})";
      spoil(*reply);
      return reply;
    }

    std::unique_ptr<HttpExchange> real;
    Spoiler spoil;
    int framesLate;
    std::optional<HttpReply> reply;
  };

  Spoiler spoil_;
  int framesLate_;
  Substitute substitute_{*this};
};

TEST_F(HostileInput, NoReplyOfTheServerBreaksAScreenThatAskedForIt) {
  for (const char* told : {"无法获得网络数据", "解析错误", "server information", "banned words"}) ExpectError(told);
  const auto replacedBy = [](std::string body) { return [body](HttpReply& reply) { reply.body = body; }; };
  std::vector<Meddler::Spoiler> spoilers{[](HttpReply& reply) { reply = {.error = "it never ended"}; },
                                         [](HttpReply& reply) { reply.status = 500; },
                                         [](HttpReply& reply) { reply.body.resize(reply.body.size() / 2); },
                                         replacedBy(std::string(100'000, '[')),
                                         replacedBy("9223372036854775807"),
                                         replacedBy(R"({"data":"?!"})"),
                                         replacedBy("\xff<size=9999>{0}%n")};
  for (const std::string& poison :
       {"9223372036854775807"s, "-1e30"s, "[]"s, "\"<size=9999>{0}\\u0000\""s, fmt::format("\"{:W<20000}\"", "")}) {
    spoilers.emplace_back([this, poison](HttpReply& reply) {
      std::optional<JsonValue> tree = ParseJson(reply.body);
      if (tree) Damage(*tree, *ParseJson(poison), chance, 2);
      reply.body = tree ? WriteJson(*tree) : poison;
    });
  }

  std::set<std::string> spoilt;
  for (size_t round = 0; round < spoilers.size(); ++round) {
    SCOPED_TRACE(round);
    // Every other round, a reply comes only when the player has gone on to something else.
    Meddler meddler(spoilers[round], round % 2 == 0 ? 40 : 0);
    const auto visit = [&](std::initializer_list<std::string_view> buttons, float seconds) {
      monkey.GoHome(*this);
      if (IsShown("FunTipsPanel/Banner")) Tap("FunTipsPanel/Banner");
      for (const std::string_view button : buttons) Tap(button);
      Wait(seconds);
    };
    clock.Advance(24h * 7);  // the word list is due again
    StartLateWorld();
    Wait(2);
    ConfManager::Instance().seekKind.Edit(C_Enume::seekType::世界).weight_ord = 1'000'000'000;
    visit({"btn_save"}, 2);
    visit({"btn_ph"}, 0.2f);
    visit({"btn_setting", "Btn_Cloud", "Btn_Up"}, 2);
    const std::string label = TextOf("CloudPanel/Code");
    Type("cloudInput", label.substr(label.find(':') + 1));
    Tap("Btn_Down");
    visit({"btn_ts"}, 2.5f);
    monkey.Play(*this, 40);
    monkey.GoHome(*this);
    Quit();
    spoilt.merge(meddler.spoilt);
  }
  EXPECT_THAT(spoilt, testing::IsSupersetOf({"info.txt", "words.json", "time.php", "save.php", "rank.php", "rand.php",
                                             "up.php", "dw.php"}));
}

}  // namespace
}  // namespace quillon
