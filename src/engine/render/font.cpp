/*
 * Looks up the typeface's file with Fontconfig, maps it into memory, and measures and renders its
 * characters with FreeType. Each Font opens a FreeType library of its own over a mapping shared by
 * its weight, so separate faces can work on separate threads. One face must not be used by two
 * threads at once, since even its const methods change its size, glyph slot or cache of advances.
 */
#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <array>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace quillon {
namespace {

constexpr const char* kFamily = "LXGW WenKai";

template <class T, class Release>
std::unique_ptr<T, Release> Owned(T* object, Release release) {
  return {object, release};
}

// The library counts in sixty-fourths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

// Fontconfig answers with the nearest font it has, even of another family, so the family of the
// match is compared and a substitute gives an empty path.
std::string FindFontFile(bool bold) {
  const auto config = Owned(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const auto pattern = Owned(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_STYLE, FcTypeString,
                                            bold ? "Bold" : "Regular", nullptr),
                             FcPatternDestroy);
  FcDefaultSubstitute(pattern.get());
  FcResult result{};
  const auto match = Owned(FcFontMatch(config.get(), pattern.get(), &result), FcPatternDestroy);
  const auto property = [&match](const char* name) -> std::string {
    FcChar8* value = nullptr;
    if (!match || FcPatternGetString(match.get(), name, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
  };
  return property(FC_FAMILY) == kFamily ? property(FC_FILE) : "";
}

// Replaces the glyph with its outer border, `pixels` farther out; 1.5 becomes a radius of 96
// sixty-fourths. Where the stroker cannot be made, the glyph stays as it was.
void Widen(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
  FT_Stroker_Done(stroker);
}

}  // namespace

const Font& Font::Get(bool bold) {
  if (bold) {
    static const Font heavy(true);
    return heavy;
  }
  static const Font regular(false);
  return regular;
}

// A larger count may move the array and so invalidate earlier spans, but the fonts themselves stay
// where they are.
std::span<const std::unique_ptr<const Font>> Font::Copies(bool bold, size_t count) {
  static std::array<std::vector<std::unique_ptr<const Font>>, 2> copies;
  auto& weight = copies.at(bold ? 1 : 0);
  while (weight.size() < count) weight.push_back(std::unique_ptr<const Font>(new Font(bold)));
  return {weight.data(), count};
}

Font::Font(bool bold) {
  // All faces of a weight read one mapping of its file, so that each page of it is in memory once.
  static const std::array<std::shared_ptr<const MappedFile>, 2> files = [] {
    std::array<std::shared_ptr<const MappedFile>, 2> mapped;
    for (const bool heavy : {false, true}) {
      const std::string path = FindFontFile(heavy);
      if (!path.empty()) Guard([&] { mapped.at(heavy ? 1 : 0) = std::make_shared<const MappedFile>(path); });
    }
    return mapped;
  }();
  const std::shared_ptr<const MappedFile>& file = files.at(bold ? 1 : 0);
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) Fail("FreeType cannot start");
  FT_Face face = nullptr;
  if (!file || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file->Bytes().data()),
                                  static_cast<FT_Long>(file->Bytes().size()), 0, &face) != 0) {
    // Nothing owns the library yet, so it is released by hand before failing.
    FT_Done_FreeType(library);
    Fail("the font {} is missing: install the package fonts-lxgw-wenkai", kFamily);
  }
  // Closing the library closes its face too. FreeType reads the mapped bytes in place, so the
  // deleter holds the mapping until then.
  face_.reset(face, [library, file](FT_Face) { FT_Done_FreeType(library); });
}

bool Font::HasGlyph(char32_t character) const { return FT_Get_Char_Index(face_.get(), character) != 0; }

unsigned Font::IndexOf(char32_t character) const {
  for (const char32_t candidate : {character, U'\uFFFD', U'□'}) {
    if (const FT_UInt index = FT_Get_Char_Index(face_.get(), candidate)) return index;
  }
  // Index 0 is the font's own glyph for a missing character.
  return 0;
}

float Font::Advance(char32_t character) const {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    FT_Get_Advance(face_.get(), IndexOf(character), FT_LOAD_NO_SCALE, &units);
    // Unscaled font units over the em give a fraction of the size: 500 of 1000 is 0.5.
    entry->second = static_cast<float>(units) / face_->units_per_EM;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, float size, float outline, float shift) const {
  FT_Face face = face_.get();
  FT_Glyph glyph = nullptr;
  // Hinting would straighten the brush strokes.
  if (FT_Set_Char_Size(face, 0, Fixed(size), 0, 0) != 0 ||
      FT_Load_Glyph(face, IndexOf(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) Widen(face->glyph->library, glyph, outline);
  FT_Vector origin{Fixed(shift), 0};
  const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/1);
  // The conversion puts the bitmap in place of the outline, or leaves the outline there on
  // failure, so ownership is taken only afterwards.
  const auto owner = Owned(glyph, FT_Done_Glyph);
  if (error != 0) return {};

  const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& rows = rendered->bitmap;
  // FreeType measures `top` upwards from the baseline and the offset runs downwards: a top of 20
  // becomes -20.
  GlyphBitmap bitmap{.size = {rows.width, rows.rows}, .offset = {rendered->left, -rendered->top}};
  for (ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
    // Rows lie `pitch` bytes apart, which may exceed the width, so they are copied one by one to
    // pack them.
    const uint8_t* row = rows.buffer + y * rows.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + rows.width);
  }
  return bitmap;
}

}  // namespace quillon
