// One line of the world's chronicle or of a being's life course. It keeps raw fields and is worded only when shown.
#pragma once

#include <string>
#include <vector>

#include "world/record/world_record.h"

namespace quillon {

class D_Mail : public WorldRecord {
 public:
  D_Mail() = default;
  D_Mail(int type, std::string name, int year, std::string body);

  // A CourseType, or 0 for a line that has none.
  int Type() const;
  // The text to show, safe to put into markup; empty for a type that has no wording.
  std::string GetCourse() const;

  std::vector<std::string> data;  // type, the being's name, year, body, and any extras

 private:
  void Keys(Archive& archive) override;
};

}  // namespace quillon
