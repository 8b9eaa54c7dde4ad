// The registration of the model check's rules: one table of the 28
// registrations (26 rule classes; 121 and 106 check both a floor and the
// project), in the order the engine runs them.
#pragma once
#include <vector>

namespace CheckEntAttr {
class CCheckAttr;
}

namespace modelcheck {

enum class RuleMap { Floor, Project };

struct CloudRuleRow {
  int type;
  RuleMap map;
  const wchar_t* className;
  // Makes a new rule object; null while the rule class is not built.
  CheckEntAttr::CCheckAttr* (*make)();
};

// The 28 rows: the floor rules first in their run order, each shared rule
// with its floor object before its project object, then the project rules.
const std::vector<CloudRuleRow>& CloudRuleTable();

}  // namespace modelcheck

// Creates one new object per row that has a class and registers it with the
// engine (CCheckRegistry::Instance()), floor rows in the floor map and
// project rows in the project map.
void RegisterCloudRules();
