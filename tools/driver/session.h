// The real game, played with no window: its scenes, its tables and its own server, over a data folder that lasts for
// as long as the session unless the settings name one. Real time stands still but for the frames that are stepped.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/game.h"
#include "driver/player.h"
#include "driver/temp_data_folder.h"
#include "engine/platform/clock.h"
#include "world/record/d_main.h"

namespace quillon {

class Session : public Player {
 public:
  Session();
  ~Session() override;

  // Starts the game on what the data folder holds, and plays on until the main scene has started.
  void Launch();
  // Stores a named world whose tutorials are done and that `prepare` has changed, then launches into it.
  // One year passes as it starts.
  void Start(const std::function<void(D_Main&)>& prepare = {});
  // Ends the game at once, as the end of its process would, which saves nothing.
  void Quit() { game_.reset(); }
  // Closes the window, plays on until the game quits, and ends it.
  void Close();
  // Leaves the open panels, saves by the button, and launches into that save. The tables are read again, every
  // reference to a record ends, and one year passes as it starts.
  void SaveAndRelaunch();
  // Plays through the loading scene, after whatever restarts the game.
  void AwaitMainScene();

  // A frame. Replies to the requests that it makes arrive before the next one, unless `awaitsReplies` is off.
  void Step(float seconds) override;
  // One year a frame; throws when the clock stands.
  void RunYears(int years);
  // Taps the view toggle, and waits for the zoom to end.
  void ChangeView();

  static D_Main& world() { return World(); }
  // Sets a stock, and refreshes the resource bar.
  static void Stock(int resource, int amount);
  // Without markup: the toasts since the last call.
  std::vector<std::string> Toasts() { return std::exchange(toasts_, {}); }

  Settings settings;
  ManualClock clock{std::chrono::floor<std::chrono::seconds>(WallClockNow())};
  Vec2 windowSize{540, 960};
  bool agreed = true;  // the user agreement was accepted before
  bool awaitsReplies = true;

 private:
  void AwaitReplies() const;

  TempDataFolder folder_;
  std::vector<std::string> toasts_;
  Handle<Behaviour> heardToasts_;
  std::unique_ptr<Game> game_;
};

}  // namespace quillon
