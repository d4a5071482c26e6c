// Fills a node of the scene template "project_card", which shows a project that takes years: its picture, how far it
// has come, the time left and the advert that speeds it up.
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

class Node;
struct Sprite;

struct ProjectState {
  const Sprite* picture = nullptr;  // none keeps the scene's
  std::string name;
  int64_t done = 0;  // in points, of `total`; a project that needs none is complete
  int64_t total = 0;
  std::string timeLeft;
  std::string speedUp;  // the label of "Btn_AD"; empty hides the button
  bool idle = false;    // nothing is under way: the card's invitation stands in for the progress
};

void ShowProject(const Node& card, const ProjectState& project);

// Fills a tile of the template "project_choices".
void ShowProjectChoice(const Node& tile, const Sprite* picture, const std::string& name, int years);

}  // namespace quillon
