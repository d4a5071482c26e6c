// The rules of heaven: each has a row of options, of which one is in force.
#pragma once

#include <string>

#include "ui/kit/form_control.h"

namespace quillon {

struct C_rule_item;
struct C_rule_opt;

class RulePanel : public FormControl {
 public:
  // `rKind` is a Rule_Kind.
  void InitUI(int rKind);
  // What the option does to a breakthrough, and to those who make it.
  static std::string ShowDescT(const C_rule_opt& opt);
  void Describe(Fields& fields) override;

 private:
  void ShowRule(const Node& row, const C_rule_item& rule);

  Handle<Node> nContent;
};

}  // namespace quillon
