// Faces and crests tell the beings and peoples of a list apart, and stay what they were through a save.
#include <set>

#include "being_screens.h"
#include "engine/render/sprite.h"
#include "ui/kit/image_manager.h"
#include "world/record/peoples.h"

namespace quillon {
namespace {

using Portraits = BeingScreens;

// The figure number, which a save keeps, chooses the figure; the id only colours it, so that beings a few ids apart
// that drew the same number still look different.
TEST_F(Portraits, AFaceIsTheFigureOfItsNumberColouredByItsIdAndKeptThroughASave) {
  std::vector<int> ids;
  std::set<std::string> faces;
  for (int n = 0; n < ImageManager::kFaces; ++n) {
    D_Npc& npc = AddBeing(fmt::format("生灵{}", n), 2);
    npc.sex = n % 2;
    npc.icon = n / ImageManager::kColourings + 1;
    ids.push_back(npc.id);
    const std::string face = ImageManager::GetFigure(npc)->name;
    faces.insert(face);
    const int number = std::stoi(face.substr(face.find('_') + 1));
    EXPECT_EQ((number - 1) % ImageManager::kFigures + 1, npc.icon) << face;
    EXPECT_EQ(face.starts_with("Figure/woman_"), npc.sex == 0) << face;
  }
  EXPECT_EQ(faces.size(), ImageManager::kFaces);

  std::vector<std::string> before;
  for (const int id : ids) before.push_back(ImageManager::GetFigure(*world().npcList.Find(id))->name);
  SaveAndRelaunch();
  for (size_t n = 0; n < ids.size(); ++n) {
    EXPECT_EQ(ImageManager::GetFigure(*world().npcList.Find(ids[n]))->name, before[n]);
  }
}

TEST_F(Portraits, ARaceShowsTheCreatureItIsNamedForAndForcesEachTheirOwnCrest) {
  const auto crest = [](std::string name, int id) {
    D_Race race;
    race.name = std::move(name);
    race.id = id;
    return ImageManager::GetRace(race)->name;
  };
  EXPECT_EQ(crest("龙族", 100), "crest/race_1");
  EXPECT_EQ(crest("烛龙族", 101), "crest/race_1");
  EXPECT_EQ(crest("凤族", 100), "crest/race_2");
  EXPECT_EQ(crest("玄龟族", 100), "crest/race_3");
  // A name that calls up nothing takes a crest that no creature has.
  EXPECT_NE(crest("太初混元无极玄黄", 100), crest("龙族", 100));

  std::set<std::string> crests;
  for (int id = 100; id < 112; ++id) {
    D_Force force;
    force.id = id;
    crests.insert(ImageManager::GetForce(force)->name);
  }
  EXPECT_EQ(crests.size(), 12u);
}

}  // namespace
}  // namespace quillon
