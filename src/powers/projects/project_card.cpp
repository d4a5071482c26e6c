/*
 * Fills the cards and tiles that gestation and evolution share, from plain values that the panels
 * work out beforehand; it reads nothing from the world.
 */
#include "powers/projects/project_card.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "ui/kit/children.h"
#include "ui/kit/progress.h"

namespace quillon {
namespace {

int Percent(int64_t done, int64_t total) {
  // `done` is held between 0 and `total`, and the division rounds down: 199 of 200 gives 99, so
  // 100% appears only once all points are in. A total of 0 counts as complete and avoids a
  // division by zero.
  return total > 0 ? ToInt(Multiply(std::clamp<int64_t>(done, 0, total), 100) / total) : 100;
}

}  // namespace

void ShowProject(const Node& card, const ProjectState& project) {
  if (project.picture) SetSprite(card, "icon", project.picture);
  SetText(card, "nameT", project.name);
  ShowProgress(card, "Progress", project.done, project.total);
  SetText(card, "percentT", std::to_string(Percent(project.done, project.total)) + "%");
  SetText(card, "timeT", project.timeLeft);
  SetText(card, "Btn_AD/Text", project.speedUp);
  SetActive(card, "Btn_AD", !project.speedUp.empty());
  SetActive(card, "Invitation", project.idle);
  for (const char* part : {"Orbit", "Progress", "percentT"}) SetActive(card, part, !project.idle);
}

void ShowProjectChoice(const Node& tile, const Sprite* picture, const std::string& name, int years) {
  SetSprite(tile, "icon", picture);
  SetText(tile, "Btn/Text", name);
  SetText(tile, "yearsT", years > 0 ? "约需" + std::to_string(years) + "年" : "即刻完成");
}

}  // namespace quillon
