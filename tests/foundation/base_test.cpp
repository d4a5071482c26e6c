/*
 * Exercises calendars, the event queue, record managers, clamped values, the object pool, timers
 * and tasks, largely through the callbacks they make. Listeners append to a string or a vector, so
 * the tests fix the order of calls and also their absence. The timer tests drive time by hand in
 * frames of half a second.
 */
#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "foundation/base/event_handlers.h"
#include "foundation/base/object_pool.h"
#include "foundation/base/value_data.h"
#include "foundation/behaviours.h"
#include "foundation/timers/task_service.h"
#include "foundation/timers/timers.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Root : BaseData {
  void Keys(Archive&) override {}
  void NextDay() override { heard += 'd'; }
  void NextMonth() override { heard += 'm'; }
  void NextYear() override { heard += 'y'; }

  std::string heard;
};

TEST(Calendars, ADayPassesAndTheRootHearsOfTheLargestUnitFirst) {
  const std::tuple<int, int, const char*> cases[] = {{2023'02'28, 2023'03'01, "md"}, {2024'02'28, 2024'02'29, "d"},
                                                     {1900'02'28, 1900'03'01, "md"}, {2000'02'28, 2000'02'29, "d"},
                                                     {2023'04'30, 2023'05'01, "md"}, {1999'12'31, 2000'01'01, "ymd"}};
  // Dates are whole numbers with the year first, so 2023'02'28 is 20230228. One Work from there
  // ends February, as 2023 is no leap year, and the root hears m before d.
  for (const auto& [today, tomorrow, heard] : cases) {
    Root root;
    root.TimeMgr().Init(today);
    root.TimeMgr().Work();
    EXPECT_EQ(root.TimeMgr().CurrentDate(), tomorrow);
    EXPECT_EQ(root.heard, heard) << today;
  }
  DateMgr date;
  date.Init(2023, 1, 1);
  EXPECT_EQ(date.GetSurplusDay(), 364);
}

TEST(Calendars, MonthsAndQuartersTurnTheYear) {
  MonthMgr months;
  std::vector<int> heard;
  months.OnYearChange.Add([&] { heard.push_back(months.CurrentYear()); });
  months.OnMonthChange.Add([&] { heard.push_back(months.CurrentDate()); });
  months.Init(2023'11);
  months.Work();
  months.Work();
  EXPECT_THAT(heard, ElementsAre(2023'12, 2024, 2024'01));
  QuarMgr quarters;
  quarters.Init(2024, 4);
  quarters.Work();
  EXPECT_EQ(quarters.CurrentDate(), 2025'01);
}

TEST(Events, AreRestoredInOrderAndStayFirstUntilTheirHandlerFinishes) {
  const std::string saved = R"({"uses":[{"name":"stray","args":{}},{"name":"known","args":{"n":1}}]})";
  Root root;
  root.EventMgr().Init(ParseJson(saved)->as_object());
  EXPECT_EQ(WriteJson(root.EventMgr().Pack()), saved);

  BaseDspr dispatcher(root);
  dispatcher.RegHandler("known", std::make_shared<BaseHdlr>(root));
  const EventData* stray = &root.EventMgr().First();
  // No handler is registered for stray, so this call returns false, and the event still leaves the
  // queue: the next call already reaches known.
  EXPECT_FALSE(dispatcher.Dispatch());
  EXPECT_TRUE(dispatcher.Dispatch());
  EXPECT_TRUE(dispatcher.Enable());
  dispatcher.GetHandler("known")->Finish();
  EXPECT_EQ(root.EventMgr().Remove(), nullptr);
  // Only the address of stray matters here: a finished event object is handed out again. The next
  // one must come with empty args, although known carried n.
  EXPECT_EQ(&root.EventMgr().Alloc(), stray);
  EXPECT_TRUE(root.EventMgr().Alloc().args.empty());
}

TEST(UnitMgr, PassesTheCalendarOnToItsRecords) {
  struct Unit : UnitData<Root> {
    using UnitData::UnitData;
    void Keys(Archive&) override {}
    void NextYear() override { Main().heard += 'u'; }
  };
  struct Units : UnitMgr<Root, Unit> {
    void Keys(Archive&) override {}
  } units;
  Root root;
  for (const int id : {1, 2, 3}) units.Datas()[id] = std::make_shared<Unit>(root);
  units.Remove(2);
  units.NextYear();
  EXPECT_EQ(root.heard, "uu");
  EXPECT_EQ(units.GetData(2), nullptr);
}

TEST(ValueHolders, ClampAndTellOfEachChange) {
  std::vector<std::pair<int, int>> heard;
  const auto listen = [&](int old, int now) { heard.emplace_back(old, now); };
  IntData count(5, 0, 10);
  count.OnValueChange.Add(listen);
  EXPECT_TRUE(count.Check(5));
  EXPECT_FALSE(count.Check(6));
  // Setting the same value is not heard. 5 + INT32_MAX would overflow an int, yet must end at the
  // bound 10. After Reset(3) even Change(1) goes unheard, so earlier listeners do not outlast a
  // Reset.
  count.Update(5);
  count.Change(INT32_MAX);
  count.Update(-4);
  count.Reset(3);
  count.Change(1);
  FloatData level(1.9f, 0, 9);
  level.OnIntvChange.Add(listen);
  // OnIntvChange goes by whole parts: 1.9 to 2.4 is heard as 1 to 2, while 2.4 to 2.6 stays at 2
  // and is silent.
  level.Update(2.4f);
  level.Change(0.2f);
  EXPECT_THAT(heard, ElementsAre(Pair(5, 10), Pair(10, 0), Pair(1, 2)));
}

TEST(ObjectPool, HandsOutTheLastOneGivenBack) {
  auto& pool = ObjectPool<int>::Instance();
  pool.Deloc(std::make_unique<int>(1));
  pool.Deloc(std::make_unique<int>(2));
  // The last one in is the first one out. Once the pool is empty, Alloc(nullptr) returns null,
  // where plain Alloc makes an int of 0. The test needs a pool that holds no other ints.
  EXPECT_EQ(*pool.Alloc(), 2);
  EXPECT_EQ(*pool.Alloc(nullptr), 1);
  EXPECT_EQ(pool.Alloc(nullptr), nullptr);
  EXPECT_EQ(*pool.Alloc(), 0);
}

class Timers : public testing::Test {
 protected:
  void Frames(int count) {
    for (; count > 0; --count) stage.Step(0.5f);
  }

  Stage stage;
  // Initialised from stage, so it must be declared after it.
  Node& node = stage.Root().AddChild("Timer");
};

TEST_F(Timers, ACountdownTicksEachSecondAndAStoppedOneStaysSilent) {
  auto& timer = node.Add<DownTimer>();
  std::string heard;
  const auto start = [&](int total) {
    return timer.StartTimer(
        total, [&] { heard += std::to_string(timer.RestTime()); }, [&] { heard += '!'; });
  };
  EXPECT_FALSE(start(0));
  EXPECT_TRUE(start(9));
  EXPECT_FALSE(start(3));
  timer.StopTimer();
  EXPECT_TRUE(start(3));
  // The first tick comes at the start, which gives the 9 and the 3. In 2.5 seconds 2 and 1 follow;
  // the sixth frame completes 3 seconds and brings the end callback, which StopTimer did not.
  Frames(5);
  EXPECT_EQ(heard, "9321");
  Frames(1);
  EXPECT_EQ(heard, "9321!");
  EXPECT_EQ(timer.RestTime(), -1);
}

TEST_F(Timers, ANodeHidesItselfAfterEachShowing) {
  RegisterFoundationBehaviours(stage.registry);
  Node& hint = stage.InstantiateText(R"(<Scene><Node name="hint"><ObjectTimer ShowTime="1"/></Node></Scene>)", node);
  for (int showing = 0; showing < 2; ++showing) {
    hint.SetActive(true);
    Frames(2);
    EXPECT_TRUE(hint.IsActive());
    Frames(1);
    EXPECT_FALSE(hint.IsActive());
  }
}

Routine CountToThree(int* steps) {
  while (++*steps < 3) co_await NextFrame();
}

TEST_F(Timers, ATaskPausesStopsAndTellsHowItEnded) {
  node.Add<TaskService>();
  int steps = 0;
  std::vector<bool> ends;
  const auto task = TaskService::CreateTask([&] { return CountToThree(&steps); },
                                            [&](bool stopped) { ends.push_back(stopped); }, true);
  Frames(1);
  task->Pause();
  Frames(3);
  EXPECT_EQ(steps, 2) << "its first wait is skipped";
  task->Stop();
  // The routine counts in steps, which stands at 2, so after the restart it reaches 3 and ends by
  // itself, reported as false. The earlier pause does not outlast the Stop.
  task->Start();
  Frames(5);
  EXPECT_EQ(steps, 3);
  EXPECT_THAT(ends, ElementsAre(true, false));
  EXPECT_FALSE(task->Running());
}

}  // namespace
}  // namespace quillon
