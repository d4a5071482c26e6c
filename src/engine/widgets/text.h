// Shows a text inside its node's padding; core/markup.h names the tags that it reads.
// Setting a text only stores it: it is read and laid out when something asks, and again only after a change.
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/scene/behaviour.h"

namespace quillon {

class Text : public Behaviour {
 public:
  struct Link {
    std::string name;
    int start = 0;  // characters of the shown text
    int end = 0;
    std::vector<Rect> rects;  // one for each line, in the node's space
  };

  void SetText(std::string text);
  const std::string& GetText() const { return text_; }
  // Without its markup, and whole even where an ellipsis cuts it short.
  std::string ShownText() const;

  const TextStyle& Style() const { return style_; }
  TextStyle& EditStyle();
  void SetRich(bool rich);

  // In the node's space.
  const TextLayout& Layout() const;
  std::vector<Link> Links() const;

  bool Overflows() const { return !scroll && Layout().overflows; }
  // The characters that the font lacks, each once.
  std::string MissingGlyphs() const;

  void Describe(Fields& fields) override;
  std::optional<float> PreferredWidth() const override;
  std::optional<float> PreferredHeight(float width) const override;
  void Draw(Painter& painter, const Placement& placement) override;

  Color color;
  Color outlineColor;
  float outlineWidth = 0;
  std::optional<Color> shadowColor;
  Vec2 shadowOffset{0, 3};
  std::optional<float> scroll;  // when set, the text is drawn this far to the left and cut to the node's sides
  // When set, only this many of the shown characters are drawn, each where the whole text places it, so that a text
  // typed out character by character never moves a line.
  std::optional<size_t> drawnCharacters;

 private:
  // Everything that follows from the text and its style.
  struct Derived {
    StyledText styled;
    std::optional<Vec2> unwrapped;
    std::optional<float> wrapWidth;
    float wrappedHeight = 0;
    std::optional<Rect> area;
    TextLayout layout;
  };

  Derived& Derive() const;
  Vec2 UnwrappedSize() const;
  void Invalidate();
  void ReadOutline(std::string_view text);
  void ReadShadow(std::string_view text);

  std::string text_;
  TextStyle style_;
  bool rich_ = true;
  mutable std::optional<Derived> derived_;
};

}  // namespace quillon
