// Plays the game as a sensible player would: it looks in every few years, on the two views in turn, and follows its
// habits there. It reads the world to decide, and changes it through taps and typing alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/session.h"
#include "playtest/journal.h"

namespace quillon {

class SensiblePlayer : public Session {
 public:
  // Launches the game, and gets through whatever comes first: the agreement, the opening and the tutorials.
  void Arrive();
  // Plays that many years, or until `stop`. Throws when the clock is stuck.
  void Play(int years, const std::function<bool()>& stop = {});

  // ---- What the habits do with their hands
  // These tap a button and type in a field, once nothing hides it.
  void Press(std::string_view path) { Press(At(path)); }
  void Press(Node& button);
  void Fill(std::string_view field, std::string_view text);
  // Opens a panel with its button, acts there, and leaves it.
  void Visit(std::string_view button, const std::string& panel, const std::function<void()>& act);
  // A visit for one button of the row that shows these texts.
  void PressInRow(std::string_view opener, const std::string& panel, const std::vector<std::string>& texts,
                  std::string_view button);
  // Answers the notices and newborns that have come up.
  void AnswerPopups();
  // Waits, in long frames, for an animation to bring something up.
  void Await(std::string_view path);
  // Scrolls to the row of a list that shows all these texts.
  Node& Row(const std::string& list, const std::vector<std::string>& texts);
  // Scrolls to the row of the most promising being in a list of beings; null when it lists none.
  Node* BestRow(const std::string& list);

  // A frame, after which the index of land holders is recounted if a year passed, and the journal looks at the ticker.
  void Step(float seconds) override;

  Journal journal;

 private:
  void FollowTheTutorials();
  void Uncover(const Node& node);
  void Idle(int years);
  void TurnToTheOtherView();
};

}  // namespace quillon
