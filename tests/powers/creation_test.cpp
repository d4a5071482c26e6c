/*
 * Creates lands, treasures and beings through the game's own buttons and checks the world, the
 * toasts and the state after a relaunch. Most cases go through Buy, which pays the current price
 * and leaves the creation form open, and then name, re-roll, grant, confirm or close what the form
 * holds. Births that nobody bought come from AddRaceAboutToBear followed by RunYears, and use the
 * same CreatNpcPanel with a countdown added. Toasts empties the message queue as it reads it, so a
 * case calls it before the action whose messages it wants to compare.
 */
#include "world/being/creation.h"

#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "powers/creation/thing_forms.h"
#include "services/sdk_doubles.h"
#include "support/game_test.h"
#include "ui/kit/image_manager.h"
#include "world/being/draws.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

using C_Enume::buildKind;
using C_Enume::road_item;

class Creation : public GameTest {
 protected:
  void SetUp() override {
    Start();
    ChangeView();
  }

  // Both roads are unlocked first, because without them the land and treasure buttons answer with
  // a toast and open nothing. The price is asked for at the call, so it includes the growth from
  // earlier creations. The last call drops the messages of the purchase, so a case sees just its
  // own.
  void Buy(std::string_view button, int kind) {
    world().LockingRoad = {road_item::风水之道, road_item::炼器之道};
    const Cost cost = CreationCost(kind);
    for (const Cost::Entry& entry : cost.Entries()) Stock(entry.resource, entry.amount);
    Tap(button);
    Tap("Word_XQ/Btn");
    Toasts();
  }

  static std::string NameOnForm() { return At("InputField").Get<InputField>().GetText(); }
  // Gives an empty string when the image has no sprite, so that a missing picture fails a
  // comparison by name instead of dereferencing null.
  static std::string PictureOn(std::string_view path) {
    const Sprite* sprite = At(path).Get<Image>().GetSprite();
    return sprite ? sprite->name : "";
  }

  // One being of every element, so that some suit whatever is drawn.
  static void AddBeings(const std::string& name, const std::function<void(D_Npc&)>& prepare = {}) {
    for (const C_Elem_item& element : Tables().elemItem) {
      D_Npc& npc = world().AddNpc(DrawCreatedBeing());
      npc.name = name;
      npc.elem = element.id;
      // The callback gets the stored being, not a local copy, so it can also attach goods to it,
      // as the grant case does with SetDirector.
      if (prepare) prepare(npc);
    }
  }

  // The new id is the race counter plus C_Enume::creatID, so two calls in a row give two distinct
  // races. The experience is set on the stored record to just its own threshold, and the next
  // RunYears(1) then brings a birth.
  static D_Race& AddRaceAboutToBear() {
    D_Race race;
    race.InitData(world().Get_c_id(C_Enume::id_Count::种族) + C_Enume::creatID, true);
    D_Race& added = world().Add_Evolv_Race(race);
    added.exp = added.NextExp();
    return added;
  }
};

TEST_F(Creation, LandsAndTreasuresNeedTheirRoads) {
  // Drops the messages from the start, as the list below must hold just the two refusals.
  Toasts();
  Tap("Btn_FD");
  Tap("Btn_lb");
  EXPECT_THAT(Toasts(), ElementsAre("请先解锁(大道):风水之道", "请先解锁(大道):炼器之道"));
  EXPECT_FALSE(IsShown("Word_XQ"));
}

TEST_F(Creation, ThePriceIsJudgedAtThePressAndGrowsWithEachCreation) {
  const C_Build_kind& row = Tables().build[buildKind::生灵];
  const Cost cost(row.cost_base);
  const auto [resource, amount] = cost.Entries().front();
  for (const Cost::Entry& entry : cost.Entries()) Stock(entry.resource, entry.amount);
  TimeManage::nInstace->dicTime = 0;
  Tap("Btn_NPC");
  EXPECT_EQ(TextOf("Word_XQ/item1/valueT"), fmt::format("足够/{}", amount));
  // The stock falls by one after the panel has already shown 足够. The refusal that follows
  // therefore proves that the press checks the stock again and doesn't rely on what was displayed.
  Stock(resource, amount - 1);
  Toasts();
  Tap("Word_XQ/Btn");
  EXPECT_THAT(Toasts(), ElementsAre(C_Enume::ResourceName(resource) + " 不足"));
  EXPECT_EQ(world().GetAttribute(resource), amount - 1);

  Stock(resource, amount);
  Tap("Word_XQ/Btn");
  EXPECT_EQ(world().GetAttribute(resource), 0);
  TapAt({10, 10});
  Type("CreatNpcPanel/InputField", "闻溪照");
  Tap("CreatNpcPanel/Btn");
  ASSERT_EQ(world().npcList.size(), 1);
  EXPECT_EQ(world().npcList.Nth(0).name, "闻溪照");
  EXPECT_EQ(world().npcList.Nth(0).cTime, world().nTime);

  Tap("Btn_NPC");
  // After one creation the price is the base plus one growth step: a base of 100 with a growth of
  // 20 would show 120.
  EXPECT_EQ(TextOf("Word_XQ/item1/valueT"),
            fmt::format("{}/{}", world().GetAttribute(resource), amount + row.cost_grow.Get(resource)));

  SaveAndRelaunch();
  EXPECT_EQ(world().npcList.Nth(0).name, "闻溪照");
  EXPECT_EQ(world().Get_CreatNumber(buildKind::生灵), 1);
}

TEST_F(Creation, ALandIsRerolledOnceNamedAndPutOnTheMap) {
  Buy("Btn_FD", buildKind::福地);
  const std::string drawn = NameOnForm();
  // An empty name is refused by the confirm button and a name with a banned word by the grant
  // button, so both ways out of the form check it. The second toast quotes just the banned part,
  // 白痴 out of 白痴山, and the picker CreatPanel stays closed.
  Type("CreatCavePanel/InputField", "");
  Tap("CreatCavePanel/Btn");
  Type("CreatCavePanel/InputField", "白痴山");
  Tap("CreatCavePanel/Btn_cy");
  EXPECT_THAT(Toasts(), ElementsAre("生灵名字不能为空", "有敏感字: 白痴"));
  EXPECT_FALSE(IsShown("CreatPanel"));

  // The re-roll puts the drawn name back over the refused text and then disables its button, as a
  // form allows one re-roll.
  Tap("CreatCavePanel/Btn_AD");
  EXPECT_EQ(NameOnForm(), drawn);
  EXPECT_FALSE(At("CreatCavePanel/Btn_AD").Get<Button>().IsInteractable());
  Tap("CreatCavePanel/Btn");
  EXPECT_EQ(world().Get_CreatNumber(buildKind::福地), 1);
  Tap("tf_UI/fd/item/Btn");
  EXPECT_EQ(TextOf("LockNpcPanel/Title"), drawn);
  Tap("LockNpcPanel/Btn_Close");

  // Opens the form for a land that was not bought. It gets a re-roll of its own, its level belongs
  // to 混沌福地, and confirming it leaves the creation count at 1, so it does not raise the price of
  // the next purchase.
  Stage::Current().Root().Get<CreatCavePanel>("#CreatCavePanel").Gestate_Creat();
  EXPECT_TRUE(At("CreatCavePanel/Btn_AD").Get<Button>().IsInteractable());
  Tap("CreatCavePanel/Btn");
  EXPECT_EQ(Tables().caveLevel[world().dCave.Nth(1).level].kind, C_Enume::caveKind::混沌福地);
  EXPECT_EQ(world().Get_CreatNumber(buildKind::福地), 1);

  SaveAndRelaunch();
  EXPECT_EQ(world().dCave.Nth(0).name, drawn);
}

TEST_F(Creation, ABeingKeepsTheFaceItIsCreatedWithAndATreasureShowsWhatItsNameSays) {
  Buy("Btn_NPC", buildKind::生灵);
  // Read before the confirmation, since that closes the form. The same sprite must come back after
  // the relaunch, which shows that the face is stored and not drawn again.
  const std::string face = PictureOn("CreatNpcPanel/Portrait");
  Tap("CreatNpcPanel/Btn");
  ASSERT_EQ(world().npcList.size(), 1);
  SaveAndRelaunch();
  ChangeView();
  EXPECT_EQ(ImageManager::GetFigure(world().npcList.Nth(0))->name, face);

  // A re-roll keeps the name and draws another type: the picture goes by the name.
  Buy("Btn_lb", buildKind::法宝);
  Tap("CreatGoodsPanel/Btn");
  ASSERT_EQ(world().goods.size(), 1);
  // Takes the last and the first row of the table, so the name and the type of the treasure point
  // at different pictures. The table needs at least two rows for that.
  const C_equip_type& zither = *std::prev(Tables().equipType.end());
  const C_equip_type& other = *Tables().equipType.begin();
  world().goods.Nth(0).name = "息壤" + zither.name;
  world().goods.Nth(0).type = other.type;
  Tap("btn_equip");
  EXPECT_EQ(PictureOn("SpotPanel/itemPanel/Image"), fmt::format("goods/{}", zither.type));
}

TEST_F(Creation, AGrantIsOfferedOnlyToTheLivingWithRoomForIt) {
  Buy("Btn_lb", buildKind::法宝);
  // There is a dead being of every element, so the empty list can't be put down to an unsuitable
  // element.
  AddBeings("亡者", [](D_Npc& npc) { npc.SetDeath(); });
  Tap("CreatGoodsPanel/Btn_cy");
  EXPECT_THAT(TextOf("CreatPanel/botyT"), HasSubstr("没有属性符合条件的 生灵"));
  Tap("CreatPanel/Btn_Close");

  AddBeings("富者", [](D_Npc& npc) {
    // Every pass hands the being one more treasure, and the loop ends when isAddGoods reports that
    // there is no room left.
    while (npc.isAddGoods()) {
      D_Goods goods;
      RandomProp(false, C_Enume::equipKind::混沌法宝, goods);
      world().AddGoods(goods).SetDirector(npc);
    }
  });
  AddBeings("生者");
  Tap("CreatGoodsPanel/Btn_cy");
  EXPECT_EQ(TextOf("CreatPanel/item/nameT"), "生者");
  Tap("CreatPanel/item/Btn");
  // The gift was added after all the goods of the 富者, so it is the last record.
  const D_Goods& gift = world().goods.Nth(world().goods.size() - 1);
  EXPECT_EQ(world().npcList[gift.npcID].name, "生者");
  EXPECT_EQ(gift.cyID, gift.npcID);
  EXPECT_FALSE(TimeManage::nInstace->suspend);

  // The id is copied because gift refers to a record of the world that is running before the
  // relaunch.
  const int giftID = gift.id;
  SaveAndRelaunch();
  EXPECT_EQ(world().npcList[world().goods[giftID].cyID].name, "生者");
}

TEST_F(Creation, EachFormReportsItsOwnReroll) {
  const struct {
    const char* button;
    int kind;
    std::string form, event;
  } cases[] = {{"Btn_FD", buildKind::福地, "CreatCavePanel", "event 1002"},
               {"Btn_lb", buildKind::法宝, "CreatGoodsPanel", "event 1003"},
               {"Btn_NPC", buildKind::生灵, "CreatNpcPanel", "event 1004"}};
  SdkDoubles sdks;
  for (const auto& each : cases) {
    Buy(each.button, each.kind);
    Tap(each.form + "/Btn_AD");
    // The second press must add no event, as the list below holds exactly one for each form.
    Tap(each.form + "/Btn_AD");
    EXPECT_THAT(sdks.Take(), ElementsAre(each.event));
    Tap(each.form + "/Btn");
  }
}

TEST_F(Creation, ClosingAFormDropsWhatItHoldsButAStrayTapDoesNot) {
  const struct {
    const char* button;
    int kind;
    std::string form;
  } cases[] = {{"Btn_FD", buildKind::福地, "CreatCavePanel"},
               {"Btn_lb", buildKind::法宝, "CreatGoodsPanel"},
               {"Btn_NPC", buildKind::生灵, "CreatNpcPanel"}};
  for (const auto& each : cases) {
    Buy(each.button, each.kind);
    TapAt({10, 10});
    ASSERT_TRUE(IsShown(each.form));
    Tap(each.form + "/Btn_Close");
    EXPECT_FALSE(IsShown(each.form));
    EXPECT_EQ(world().Get_CreatNumber(each.kind), 0);
  }
  AddRaceAboutToBear();
  RunYears(1);
  Tap("CreatNpcPanel/Btn_Close");
  // Twelve seconds outlast the countdown of about ten, so a being that was still pending after the
  // close would have turned up in npcList.
  Wait(12);
  EXPECT_TRUE(world().npcList.empty());
  EXPECT_TRUE(world().dCave.empty());
  EXPECT_TRUE(world().goods.empty());
  EXPECT_FALSE(TimeManage::nInstace->suspend);
}

TEST_F(Creation, TwoNewbornsOfOneYearConfirmThemselvesInTurn) {
  const int first = AddRaceAboutToBear().id;
  const int second = AddRaceAboutToBear().id;
  RunYears(1);
  EXPECT_EQ(TextOf("CreatNpcPanel/Title"), "出现生灵");
  EXPECT_FALSE(IsShown("CreatNpcPanel/sjBtn"));
  // By now the first form has confirmed itself and the second is about half a second into its own
  // countdown. Its time is down to one digit, which substr(1) cuts off.
  Wait(10.5f);
  EXPECT_EQ(TextOf("CreatNpcPanel/closeTimeT").substr(1), "秒后自动确定");
  ASSERT_EQ(world().npcList.size(), 1);
  WaitUntil([] { return !IsShown("CreatNpcPanel"); }, 11);
  EXPECT_EQ(world().npcList.Nth(0).race, first);
  EXPECT_EQ(world().npcList.Nth(1).race, second);
  // Beings born to a race do not count as creations, so they leave the price alone.
  EXPECT_EQ(world().Get_CreatNumber(buildKind::生灵), 0);
  EXPECT_FALSE(TimeManage::nInstace->suspend);
}

TEST_F(Creation, ARefusedNameOrARerollEndsTheCountdown) {
  AddRaceAboutToBear();
  AddRaceAboutToBear();
  RunYears(1);
  Type("CreatNpcPanel/InputField", "");
  Toasts();
  // The countdown runs out once, its confirmation is refused for the empty name, and it does not
  // start again. A countdown that went on would leave more than one toast in these twenty seconds.
  Wait(20);
  EXPECT_THAT(Toasts(), ElementsAre("生灵名字不能为空"));
  Type("CreatNpcPanel/InputField", "青萝");
  Tap("CreatNpcPanel/Btn");

  // This is the form of the second race. After the re-roll it is still open when the countdown
  // would have ended, and the world holds just the first newborn.
  Tap("CreatNpcPanel/Btn_AD");
  Wait(12);
  EXPECT_TRUE(IsShown("CreatNpcPanel"));
  EXPECT_EQ(world().npcList.size(), 1);
}

}  // namespace
}  // namespace quillon
