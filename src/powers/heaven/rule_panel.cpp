/*
 * Lists the rules of one kind and lets the player switch each of them among its options. Pressing
 * an option stores the choice in the world and draws the whole list again, so the disabled button
 * and the effect text follow from what is stored and not from what was pressed.
 */
#include "powers/heaven/rule_panel.h"

#include <cstdlib>

#include "engine/scene/fields.h"
#include "foundation/toolkit/node_tools.h"
#include "ui/kit/children.h"
#include "world/record/d_main.h"

namespace quillon {

void RulePanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nContent", nContent);
}

void RulePanel::InitUI(int rKind) {
  SetText(node(), "tsT", C_Enume::GetTSTips(C_Enume::promptKind::规则));
  // Rows of an earlier draw are hidden first, or a kind with fewer rules would still show the
  // surplus.
  TransformEx::HideChilds(*nContent);
  int index = 0;
  for (const C_rule_item& rule : Tables().ruleItem1[rKind])
    ShowRule(GameScript::GetParentItem(*nContent, index++), rule);
}

void RulePanel::ShowRule(const Node& row, const C_rule_item& rule) {
  SetText(row, "nameT", rule.name);
  Node& buttons = row.Child("BtnsPanel");
  TransformEx::HideChilds(buttons);
  const int current = World().GetRule(rule.id);
  int index = 0;
  for (const C_rule_opt& option : Tables().ruleOpt[rule.id]) {
    const Node& button = GameScript::GetParentItem(buttons, index++);
    SetText(button, "Text", option.name);
    SetInteractable(button, ".", option.opt != current);
    // The numbers are captured by value, so the handler does not depend on the loop's variables.
    BindButton(button, ".", [this, id = option.id, opt = option.opt, kind = rule.kind] {
      World().SetRule(id, opt);
      InitUI(kind);
    });
    // Past this point only the option in force is left, and the row describes that one alone.
    if (option.opt != current) continue;
    const std::string effects = ShowDescT(option);
    SetText(row, "descT", effects);
    SetActive(row, "NoEffect", effects.empty());
  }
}

std::string RulePanel::ShowDescT(const C_rule_opt& opt) {
  std::string text;
  // The text brings its own minus sign, so -5 and 5 both read "-5%". Widening to 64 bits first
  // gives even the lowest int an absolute value.
  for (const auto& effect : opt.effect) text += fmt::format("突破概率-{}%  ", std::abs(int64_t{effect.second}));
  for (const auto& [prop, amount] : opt.result) text += fmt::format("{}{}%  ", Tables().figureProp[prop].name, amount);
  return text;
}

}  // namespace quillon
