/*
 * Composes random names from the pieces in ConfManager and passes advertised bonuses straight to
 * their callback.
 */
#include "foundation/toolkit/game_script.h"

#include "engine/core/utf8.h"
#include "foundation/tables/conf_manager.h"
#include "foundation/toolkit/game_tool.h"

namespace quillon::GameScript {
namespace {

std::string PickPiece(const std::vector<std::string>& pieces) {
  const std::string* piece = GameTool::RandomOne(pieces);
  return piece ? *piece : "";
}

std::string WholeOrOneCharacter(const std::string& base) {
  if (GameTool::Random(0, 2) == 1) return base;
  // Decoded first, so that the single pick is a whole code point and not one byte of a longer
  // sequence.
  const std::u32string characters = DecodeUtf8(base);
  const char32_t* character = GameTool::RandomOne(characters);
  return character ? EncodeUtf8({character, 1}) : "";
}

}  // namespace

std::string RandomName(int sex) {
  enum Shape { Bare, Prefixed, Suffixed, ShapeCount };
  const ConfManager& conf = ConfManager::Instance();
  // The upper end is excluded, so each shape has one chance in three. The shape is drawn ahead of
  // the pieces, and a seeded name depends on that order.
  const int shape = GameTool::Random(0, ShapeCount);
  std::string base = PickPiece(conf.sur_Name[sex]);
  if (shape == Bare) return base;
  const std::string affix = PickPiece((shape == Prefixed ? conf.qz_name_type : conf.hz_name_type)[sex]);
  base = WholeOrOneCharacter(base);
  return shape == Prefixed ? affix + base : base + affix;
}

void ShowAD(const std::function<void()>& back) {
  if (back) back();
}

}  // namespace quillon::GameScript
