/*
 * Turns text with optional markup into characters that each carry their own style.
 * StyledText::Read goes through the decoded text once, offers each complete tag to OpenTags, and
 * gives each character it keeps the style in force at that point. What is not recognised as a tag
 * stays in the text as it was written.
 */
#include "engine/render/styled_text.h"

#include <charconv>

#include "engine/core/arithmetic.h"
#include "engine/core/utf8.h"

namespace quillon {
namespace {

constexpr int kLargestSize = 500;

// What follows `opening` in the tag, without any quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
  if (!tag.starts_with(opening) || tag.size() == opening.size()) return std::nullopt;
  tag.remove_prefix(opening.size());
  // `size="24"` and `size=24` both give 24. A bare pair of quotes is too short to be stripped and
  // is returned as it stands.
  const bool quoted = tag.size() > 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& open) {
  return open.empty() ? std::nullopt : std::optional(open.back());
}

// The result decides whether the tag counts as markup: a colour or size that cannot be parsed
// opens nothing, and its tag stays visible in the text.
template <class T>
bool Open(std::vector<T>& open, const std::optional<T>& value) {
  if (value) open.push_back(*value);
  return value.has_value();
}

// A closing tag with nothing to close is still markup, and so disappears from the text.
template <class T>
bool Close(std::vector<T>& open) {
  if (!open.empty()) open.pop_back();
  return true;
}

// "12px" fails because parsing stops before the end. An empty string, or a number too large for an
// int, leaves `size` at 0 and is refused by the range check.
std::optional<float> ParseSize(std::string_view digits) {
  int size = 0;
  const bool whole = std::from_chars(digits.begin(), digits.end(), size).ptr == digits.end();
  return whole && size > 0 && size <= kLargestSize ? std::optional<float>(size) : std::nullopt;
}

// Each kind of tag has a stack of its own, so tags of different kinds may overlap, and closing one
// brings back the value around it.
class OpenTags {
 public:
  // Returns whether `tag`, given without its brackets, is markup.
  bool Take(std::string_view tag, std::vector<std::string>& linkNames) {
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    if (tag == "/a") return Close(links_);
    if (tag == "/b") return Close(bolds_);
    if (tag == "b") return Open<bool>(bolds_, true);
    if (const auto color = ValueOf(tag, "color=")) return Open(colors_, Color::Parse(*color));
    if (const auto size = ValueOf(tag, "size=")) return Open(sizes_, ParseSize(*size));
    const auto name = ValueOf(tag, "a href=");
    if (!name) return false;
    linkNames.emplace_back(*name);
    // Characters refer to a link by its index in `linkNames`: the first gets 0, the next 1, even
    // if both have the same name.
    return Open<int>(links_, Count(linkNames) - 1);
  }

  StyledCharacter Style(char32_t code) const {
    return {code, Innermost(colors_), Innermost(sizes_), Innermost(links_), !bolds_.empty()};
  }

 private:
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<int> links_;
  std::vector<bool> bolds_;
};

}  // namespace

bool IsControlCharacter(char32_t code) {
  const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
  // Beyond the two classic ranges: zero-width marks, separators, direction marks and variation selectors.
  return code < U' ' || within(0x7F, 0x9F) || within(0x200B, 0x200F) || within(0x2028, 0x202E) ||
         within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) || code == 0xFEFF;
}

StyledText StyledText::Read(std::string_view text, bool hasMarkup) {
  const std::u32string codes = DecodeUtf8(text);
  StyledText styled;
  styled.characters.reserve(codes.size());
  OpenTags tags;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (hasMarkup && codes[i] == U'<') {
      // Stopping at either bracket keeps a lone `<` as text: in "a < b <b>c" the first one meets
      // another `<`, and only the second opens a tag.
      const size_t end = codes.find_first_of(U"<>", i + 1);
      const std::string tag =
          end != codes.npos && codes[end] == U'>' ? EncodeUtf8(codes.substr(i + 1, end - i - 1)) : "";
      const auto space = ValueOf(tag, "space=");
      if (const auto room = space ? ParseSize(*space) : std::nullopt) {
        // The space widens the character before it, and several add up. With no character before
        // it, the tag has no effect.
        if (!styled.characters.empty()) styled.characters.back().room += *room;
        i = end;
        continue;
      }
      if (!tag.empty() && tags.Take(tag, styled.links)) {
        i = end;
        continue;
      }
    }
    // A tab counts as a control character, so it has to become a space before the test that would
    // drop it.
    const char32_t code = codes[i] == U'\t' ? U' ' : codes[i];
    if (code == U'\n' || !IsControlCharacter(code)) styled.characters.push_back(tags.Style(code));
  }
  return styled;
}

}  // namespace quillon
