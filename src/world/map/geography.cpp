/*
 * Loads the continents from a JSON resource once and answers lookups in them by index. Pixel
 * coordinates are divided by the unit while reading, so the stored positions are in map units.
 * Reading refuses ids that are out of order, because the lookups use an id as a position in the
 * list.
 */
#include "world/map/geography.h"

#include "engine/core/arithmetic.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace quillon {
namespace {

constexpr std::string_view kResource = "Map/continents.json";

Vec2 ReadPoint(const JsonValue& pixels, float unit) {
  return Vec2(pixels.at(0).to_number<double>(), pixels.at(1).to_number<double>()) / unit;
}

std::vector<Vec3> ReadPoints(const JsonValue& list, float unit) {
  std::vector<Vec3> points;
  for (const JsonValue& pixels : list.as_array()) points.emplace_back(ReadPoint(pixels, unit), 0);
  if (points.empty()) Fail("a continent needs slots and waypoints");
  return points;
}

// The handler covers the whole body, so a standard exception from a step inside is reported with
// the name of the resource.
Geography Read() try {
  const std::optional<JsonValue> document = ParseJson(ReadResource(kResource).value_or(""));
  if (!document) Fail("missing or unreadable");
  Geography geography;
  // The unit is read first, since the points that follow are divided by it: with 100, pixel (250,
  // 400) becomes (2.5, 4).
  const float unit = geography.unit = static_cast<float>(document->at("unit").to_number<double>());
  geography.size = ReadPoint(document->at("size"), unit);
  for (const JsonValue& entry : document->at("continents").as_array()) {
    const int id = entry.at("id").to_number<int>();
    if (id != Count(geography.continents)) Fail("continent {} is out of order", id);
    geography.continents.push_back({id, ReadPoint(entry.at("centre"), unit), ReadPoint(entry.at("size"), unit),
                                    ReadPoints(entry.at("slots"), unit), ReadPoints(entry.at("waypoints"), unit)});
  }
  if (geography.continents.empty()) Fail("no continent");
  return geography;
} catch (const std::exception& error) {
  Fail("{}: {}", kResource, error.what());
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
  // A negative index turns into a huge size_t and fails the same test as one past the end.
  return static_cast<size_t>(index) < list.size() ? &list[index] : nullptr;
}

}  // namespace

const Geography& Geography::Shipped() {
  // A function-local static is initialised once, even when threads race for it; if Read throws,
  // the next call tries again.
  static const Geography geography = Read();
  return geography;
}

const Continent* Geography::Find(int continent) const { return At(continents, continent); }

const Vec3* Geography::Slot(int continent, int slot) const {
  const Continent* found = Find(continent);
  return found ? At(found->slots, slot) : nullptr;
}

const Vec3* Geography::Waypoint(int continent, int waypoint) const {
  const Continent* found = Find(continent);
  return found ? At(found->waypoints, waypoint) : nullptr;
}

}  // namespace quillon
