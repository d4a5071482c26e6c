// Shows a sprite over its node, or a plain rectangle of colour when it has none.
// A sprite with borders is sliced: its corners keep their size and the rest stretches.
#pragma once

#include "engine/render/blend.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace quillon {

class Image : public Behaviour {
 public:
  enum class Mode { Stretch, Contain, Cover, Tile };

  void SetSprite(const Sprite* sprite);
  const Sprite* GetSprite() const { return sprite_; }
  // Code has asked for a sprite that does not exist. Nothing is drawn then.
  bool IsSpriteMissing() const { return spriteMissing_; }

  void Describe(Fields& fields) override;
  std::optional<float> PreferredWidth() const override { return Preferred().x; }
  std::optional<float> PreferredHeight(float /*width*/) const override { return Preferred().y; }
  void Draw(Painter& painter, const Placement& placement) override;

  Color color;
  float amount = 1;  // the share of its width that is shown, from the left
  Mode mode = Mode::Stretch;
  Blend blend = Blend::Normal;
  glm::bvec2 flip{false};

 private:
  Vec2 Preferred() const;
  void DrawSliced(Painter& painter, const Placement& placement, Vec2 size) const;
  void DrawTiled(Painter& painter, const Placement& placement) const;

  const Sprite* sprite_ = nullptr;
  bool spriteMissing_ = false;
};

}  // namespace quillon
