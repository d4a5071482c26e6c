#include "engine/render/text_layout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/render/font.h"

namespace quillon {
namespace {

// A text must fit the very size that it asked for, however the sums round.
constexpr float kSlack = 0.25f;
constexpr char32_t kEllipsis = U'…';
// A paragraph does not end on a line shorter than this, where the line before is long enough to spare the rest.
constexpr size_t kShortestLastLine = 4;
constexpr size_t kLongLine = 12;

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // without the blanks at which it was broken
  float fontSize = 0;
};

// The lines of a text at one size. Each character's box starts as its advance alone, and is moved by Place.
class Typesetter {
 public:
  Typesetter(const StyledText& text, const TextStyle& style, float size, float width) : style_(style), size_(size) {
    characters_.reserve(text.characters.size());
    for (const StyledCharacter& character : text.characters) characters_.push_back(Measure(character));
    Break(style.wrap ? width : kUnbounded);
  }

  Vec2 Size() const {
    Vec2 size(0);
    for (const Line& line : lines_) size = {std::max(size.x, line.width), size.y + HeightOf(line)};
    return size;
  }

  bool Fits(Vec2 room) const { return Size().x <= room.x + kSlack && LinesWithin(room.y) == lines_.size(); }

  // Keeps the lines that have room, at least one, and ends each that lost something in an ellipsis.
  void Shorten(Vec2 room) {
    const size_t kept = std::max<size_t>(LinesWithin(room.y), 1);
    const bool dropsLines = kept < lines_.size();
    lines_.resize(kept);
    std::vector<PlacedCharacter> left;
    for (Line& line : lines_) {
      const bool cut = line.width > room.x + kSlack || (dropsLines && &line == &lines_.back());
      const size_t begin = left.size();
      const PlacedCharacter mark = Measure({.code = kEllipsis});
      float width = mark.box.max.x;
      for (size_t i = line.begin; i < line.end; ++i) {
        const float step = characters_[i].box.max.x + style_.spacing;
        if (cut && (characters_[i].code == U'\n' || width + step > room.x + kSlack)) break;
        left.push_back(characters_[i]);
        width += step;
      }
      if (cut) left.push_back(mark);
      line = {begin, left.size(), cut ? width : line.width, line.fontSize};
    }
    characters_ = std::move(left);
  }

  TextLayout Place(const Rect& area) && {
    const Vec2 size = Size();
    float top = area.min.y + (area.Size().y - size.y) * style_.align.y;
    for (const Line& line : lines_) {
      const float bottom = top + HeightOf(line);
      float pen = area.min.x + (area.Size().x - line.width) * style_.align.x;
      for (size_t i = line.begin; i < line.end; ++i) {
        PlacedCharacter& character = characters_[i];
        character.box = {{pen, top}, {pen + character.box.max.x, bottom}};
        character.baseline = (top + bottom) / 2 + line.fontSize * Font::kMiddle;
        pen = character.box.max.x + style_.spacing;
      }
      top = bottom;
    }
    return {.characters = std::move(characters_), .size = size, .lineCount = Count(lines_)};
  }

 private:
  PlacedCharacter Measure(const StyledCharacter& character) const {
    const float size = character.size ? *character.size * size_ / style_.size : size_;
    const bool bold = character.bold || style_.bold;
    const float room = character.room * size_ / style_.size;
    const float advance = character.code == U'\n' ? 0 : Font::Get(bold).Advance(character.code) * size + room;
    return {character.code, {{0, 0}, {advance, 0}}, 0, size, bold, character.color, character.link};
  }

  float HeightOf(const Line& line) const { return line.fontSize * style_.lineHeight; }

  // The air above the first line and below the last may stick out.
  size_t LinesWithin(float height) const {
    float used = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (used + std::min(lines_[i].fontSize, HeightOf(lines_[i])) > height + kSlack) return i;
      used += HeightOf(lines_[i]);
    }
    return lines_.size();
  }

  void Break(float width) {
    size_t begin = 0;
    float pen = 0;
    for (size_t i = 0; i < characters_.size();) {
      const PlacedCharacter& character = characters_[i];
      if (character.code == U'\n') {
        AddLine(begin, ++i, false);
      } else if (i > begin && character.code != U' ' && pen + character.box.max.x > width + kSlack) {
        i = BreakBefore(WithoutOrphan(i, begin), begin);
        AddLine(begin, i, true);
      } else {
        pen += character.box.max.x + style_.spacing;
        ++i;
        continue;
      }
      begin = i;
      pen = 0;
    }
    AddLine(begin, characters_.size(), false);
  }

  size_t WithoutOrphan(size_t limit, size_t begin) const {
    if (limit - begin < kLongLine) return limit;
    size_t end = limit;
    while (end < characters_.size() && end < limit + kShortestLastLine && characters_[end].code != U'\n') ++end;
    return end - kShortestLastLine;
  }

  // The last place up to `limit` where a line may start; `limit` itself inside a word that fills the whole line.
  size_t BreakBefore(size_t limit, size_t begin) {
    if (breaks_.empty()) {
      [[maybe_unused]] static const bool ready = (init_linebreak(), true);
      std::vector<utf32_t> codes;
      for (const PlacedCharacter& character : characters_) codes.push_back(character.code);
      breaks_.resize(codes.size());
      set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks_.data());
    }
    for (size_t i = limit; i > begin; --i) {
      if (breaks_[i - 1] == LINEBREAK_ALLOWBREAK) return i;
    }
    return limit;
  }

  void AddLine(size_t begin, size_t end, bool wrapped) {
    Line& line = lines_.emplace_back(Line{begin, end, 0, begin == end ? size_ : 0});
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
      const PlacedCharacter& character = characters_[i];
      if (character.code != U'\n' && (!wrapped || character.code != U' ')) line.width = pen + character.box.max.x;
      line.fontSize = std::max(line.fontSize, character.size);
      pen += character.box.max.x + style_.spacing;
    }
  }

  const TextStyle& style_;
  float size_;
  std::vector<PlacedCharacter> characters_;
  std::vector<char> breaks_;  // after each character; looked up when the first line runs full
  std::vector<Line> lines_;
};

}  // namespace

Vec2 MeasureText(const StyledText& text, const TextStyle& style, float width) {
  return Typesetter(text, style, style.size, width).Size();
}

TextLayout LayOutText(const StyledText& text, const TextStyle& style, const Rect& area) {
  const float smallest = std::max(style.smallestSize.value_or(style.size), 1.f);
  for (float size = style.size;; size = std::max(size - 1, smallest)) {
    Typesetter lines(text, style, size, area.Size().x);
    const bool fits = text.characters.empty() || lines.Fits(area.Size());
    if (!fits && size > smallest) continue;
    if (!fits && style.smallestSize) lines.Shorten(area.Size());
    TextLayout layout = std::move(lines).Place(area);
    layout.overflows = !fits;
    return layout;
  }
}

}  // namespace quillon
