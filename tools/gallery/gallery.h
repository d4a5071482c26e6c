// The gallery plays into every screen and state, checks what is on show and writes a picture of it.
// A tour is one game, played by a function that is registered where it is written:
//
//   const Tour roads("roads", [](Visit& game) { game.Start(); game.Tap("btn_road"); game.Shoot("idle"); });
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "driver/session.h"

namespace quillon {

class Window;

class Visit : public Session {
 public:
  Visit(Window& window, std::filesystem::path filePrefix) : window_(window), filePrefix_(std::move(filePrefix)) {}

  // Lets `settling` seconds pass, then writes "<tour>-<state>.png". What is wrong with the screen is logged as errors.
  void Shoot(std::string_view state, float settling = 0.25f);
  // For tours of sheets: a late world never stops telling who has found what.
  static void HideToasts() { At("TipsControl").tint.a = 0; }

  int pictures = 0;

 private:
  Window& window_;
  std::filesystem::path filePrefix_;
};

struct Tour {
  Tour(std::string tourName, void (*playTour)(Visit&)) : name(std::move(tourName)), play(playTour) {
    All().push_back(this);
  }

  static std::vector<const Tour*>& All();

  std::string name;
  void (*play)(Visit&);
};

// Missing sprites and glyphs, text that leaves its box, buttons that something of their own screen covers, texts and
// pins that lie under a bar, what is read or tapped and runs out of the window, a sheet that shows beneath the one
// opened over it, what another screen draws over a sheet's name, and numbers of more than nine digits.
std::vector<std::string> InspectScreen();

}  // namespace quillon
