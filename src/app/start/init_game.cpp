/*
 * Runs the opening of a new world. InitCreat hides the game's views and has the panel tell its
 * text, whose callback grows the planet and readies the name field. Btn_CreatName checks the name,
 * stores it, restores the views through InitScen and lets GameControl start play.
 */
#include "app/start/init_game.h"

#include "app/start/game_control.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/input_field.h"
#include "powers/opening/creat_name_panel.h"
#include "powers/services/agrt_panel.h"
#include "services/words/word_manager.h"
#include "ui/animation/panel_tweens.h"
#include "ui/messages/tips_control.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr float kPlanetScale = 0.05f;
constexpr float kGrowingSeconds = 1;

}  // namespace

void Init_Game::Describe(Fields& fields) {
  fields.Reference("nEarth", nEarth);
  fields.Reference("map", map);
  fields.Reference("mainPanel", mainPanel);
  fields.Reference("creatPanel", creatPanel);
  fields.Reference("xq", xq);
  fields.Reference("core", core);
  fields.Reference("nInput", nInput);
  fields.Action("Btn_CreatName", [this] { Btn_CreatName(); });
}

void Init_Game::InitCreat() {
  // This and the next line run again on every retry while the agreement is open, so they must bear
  // repeating.
  ShowGame(false);
  node().SetActive(true);
  // The opening is told once, so it waits until the user agreement no longer covers it.
  if (AgrtPanel::nInstace) return void(CallAfter(0, [this] { InitCreat(); }));
  creatPanel->InitUI([this] {
    // The core is hidden after the same second that the growth takes, when the planet has reached
    // its full scale.
    GrowIn(*xq, Vec3(0), Vec3(kPlanetScale), kGrowingSeconds);
    // Hidden whole, its turning need not be drawn.
    if (core) CallAfter(kGrowingSeconds, [this] { core->SetActive(false); });
    Stage::Current().input.Focus(nInput.Get());
  });
}

void Init_Game::Btn_CreatName() {
  const std::string& name = nInput->GetText();
  if (name.empty()) return Toast("名字不能为 空");
  if (std::string word; WordManager::Instance().CheckWord(name, word)) return Toast("有敏感字: " + Plain(word));
  // Reached only when both checks pass; a refused name leaves the opening in place for another
  // try.
  World().name = name;
  InitScen();
  GameControl::Instance->StarGame();
}

void Init_Game::InitScen() {
  ShowGame(true);
  creatPanel->Close();
  node().SetActive(false);
}

void Init_Game::ShowGame(bool shown) const {
  for (const auto& part : {nEarth, map, mainPanel}) part->SetActive(shown);
  // Hidden in both cases: before the opening the planet has yet to grow, and afterwards it has
  // served.
  xq->SetActive(false);
}

}  // namespace quillon
