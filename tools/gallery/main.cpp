/*
 * Runs the registered tours in one offscreen window, each with a Visit and so a data folder of its
 * own. Every logged error counts as a fault and makes the run fail.
 */
#include <CLI/CLI.hpp>

#include "engine/platform/window.h"
#include "gallery/gallery.h"

int main(int argc, char** argv) {
  using namespace quillon;
  CLI::App app("Plays into every screen of Quillon, checks it and writes its picture.");
  std::filesystem::path folder;
  std::string only;
  std::pair size{540, 960};
  app.add_option("DIR", folder, "Where the pictures go")->required();
  app.add_option("--only", only, "Only the tours whose names hold this text");
  app.add_option("--size", size, "The window, as in 540x960")->delimiter('x');
  CLI11_PARSE(app, argc, argv);

  int errors = 0;
  int pictures = 0;
  SetErrorObserver([&errors](std::string_view message) {
    fmt::print(stderr, "{}\n", message);
    ++errors;
  });
  Guard([&] {
    std::filesystem::create_directories(folder);
    Window window({.size = {size.first, size.second}, .offscreen = true});
    for (const Tour* tour : Tour::All()) {
      // Without --only the text is empty, which is found in every name, so all tours run.
      if (tour->name.find(only) == std::string::npos) continue;
      Visit visit(window, folder / tour->name);
      visit.windowSize = {size.first, size.second};
      // The inner guard lets the next tour run after one breaks off; the pictures taken until then
      // still count.
      if (!Guard([&] { tour->play(visit); })) fmt::print(stderr, "The tour \"{}\" broke off there.\n", tour->name);
      pictures += visit.pictures;
    }
  });
  fmt::print("{} pictures, {} faults\n", pictures, errors);
  // A run without pictures fails too, as when --only matches no tour.
  return errors == 0 && pictures > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
