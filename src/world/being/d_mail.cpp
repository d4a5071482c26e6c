/*
 * Stores a line of news as a list of strings and turns it into a sentence on demand. The
 * constructor fills the list in the order of Field, Keys saves it whole, and GetCourse picks the
 * fields out again by position. Event lines take their text from the event table, while other
 * types look up a pattern in kWordings.
 */
#include "world/being/d_mail.h"

#include <algorithm>

#include "engine/core/markup.h"
#include "foundation/codec/archive.h"
#include "foundation/toolkit/text_tools.h"

namespace quillon {
namespace {

using C_Enume::CourseType;

// These are positions in the saved list, so changing their order would make stored lines read
// wrongly.
enum Field : size_t { kType, kName, kYear, kBody, kExtra };

struct Wording {
  CourseType type;
  std::string_view format;
};

// The patterns are parsed only when a line is worded, and a placeholder other than name, year,
// body or extra makes fmt throw at that moment.
constexpr Wording kWordings[] = {
    {CourseType::境界突破, "{name} {year}年 突破境界 至 {body}"},
    {CourseType::领悟神通, "{name} {year}年 领悟神通 {body}"},
    {CourseType::创建势力, "{name} {year}年 创建势力 {body}"},
    {CourseType::加入势力, "{name} {year}年 加入势力 {body}"},
    {CourseType::后天NPC诞生, "{body} {year}年 诞生了强大后天生灵: {name} "},
    {CourseType::创建混沌宝物, "{year}年 完成混沌至宝创建: {body} "},
    {CourseType::赐予敬畏, "{name}对天道赐予不满，减少敬畏 {body}"},
    {CourseType::抢夺灵宝, "{name}成功抢夺了{body}的法宝 {extra}"},
    {CourseType::抢夺福地, "{name}成功抢夺了{body}的福地 {extra}"},
    {CourseType::制作法宝, "{name} 制作了法宝{body}"},
    {CourseType::点化生灵, "{name} 点化生灵{body}"},
    {CourseType::被天珠杀, "{name} 被天道罚下天珠击杀！"},
    {CourseType::老死, "{name} 大限已至，未能突破死亡!"},
    {CourseType::被生灵杀, "{name} 被 {body} 击杀!"},
    {CourseType::赐予法宝, "{name} 获得天道赐予法宝 {body}"},
    {CourseType::赐予福地, "{name} 获得天道赐予福地 {body}"},
    {CourseType::发现法宝, "{name} 发现了法宝 {body}"},
    {CourseType::发现福地, "{name} 发现了福地 {body}"},
    {CourseType::创建福地, "{name} 修建了福地{body}"},
    {CourseType::使用灵物, "{name} 使用了灵物{body}"},
};

std::string Describe(const C_Event_item& event) {
  std::string effects;
  for (const auto& [attribute, amount] : event.effect) {
    // Amounts carry their sign: 5 is written as +5 and -3 as -3.
    effects += fmt::format("{} {:+}; ", C_Enume::AttributeName(attribute), amount);
  }
  return FillPattern(event.desc, {effects});
}

}  // namespace

D_Mail::D_Mail(int type, std::string name, int year, std::string body)
    : data{std::to_string(type), std::move(name), std::to_string(year), std::move(body)} {}

void D_Mail::Keys(Archive& archive) { archive("data", data); }

int D_Mail::Type() const { return data.empty() ? 0 : DataTool::FromText<int>(data[kType]).value_or(0); }

std::string D_Mail::GetCourse() const {
  // A field that the line lacks reads as empty text, so a pattern that asks for an extra also
  // works without one.
  const auto field = [this](Field position) { return position < data.size() ? Plain(data[position]) : ""; };
  if (Type() == CourseType::NPC事件) {
    // The body of an event line is the event's id in text form.
    const std::optional<int> id = DataTool::FromText<int>(field(kBody));
    const C_Event_item* event = id ? Tables().eventItem.Find(*id) : nullptr;
    return event ? field(kName) + " " + Describe(*event) : "";
  }
  const Wording* wording = std::ranges::find(kWordings, Type(), &Wording::type);
  if (wording == std::end(kWordings)) return "";
  return fmt::format(fmt::runtime(wording->format), fmt::arg("name", field(kName)), fmt::arg("year", field(kYear)),
                     fmt::arg("body", field(kBody)), fmt::arg("extra", field(kExtra)));
}

}  // namespace quillon
