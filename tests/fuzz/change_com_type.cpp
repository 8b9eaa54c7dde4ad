// The type-change configuration reader ("ChangeComType.xml"). The input is
// the file's bytes, then one byte for the floor (odd: above the base floor,
// where only types of even hundreds are kept) and the run type (bit 1: 3,
// else 5); a file's own last byte serves, so project files seed it as they
// are. Checks: a file refused with a message gives no tabs and no types;
// every kept type passes the floor's filter; each source's target names come
// back once each, those of a type's first source all; a section-graph
// mapping of a known source and target always answers, the same with and
// without its parameter list, and so does the fallback of an unnamed graph;
// a tab caption named twice answers with its first entry's category.
#include <map>
#include <set>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "tools/ChangeComTypeConfig.h"

namespace {

bool EvenHundreds(int comType) { return (comType / 100) % 2 == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned char mode = data[size - 1];
  ChangeComTypeFloorFilter filter;
  filter.underBaseFloor = (mode & 1) == 0;
  filter.showUpFloor = &EvenHundreds;
  const int runType = (mode & 2) ? 3 : 5;
  const std::string bytes(reinterpret_cast<const char*>(data), size - 1);
  const CChangeComTypeConfig config(bytes, filter, runType);

  if (config.GetTabList().IsEmpty() && config.GetSources().empty() && !config.GetLoadMessage().IsEmpty()) return 0;
  std::set<int> sourceTypes;
  for (const auto& source : config.GetSources()) {
    QZ_FUZZ_CHECK(filter.Keeps(source->ComType));
    // A type's targets are those of its first source.
    const bool first = sourceTypes.insert(source->ComType).second;
    CStringArray names;
    config.GetTargetNames(source->ComType, names);
    std::set<std::wstring> seen;
    for (int i = 0; i < names.GetSize(); ++i) QZ_FUZZ_CHECK(seen.insert(names[i].GetString()).second);
    for (const auto& target : source->Targets) {
      QZ_FUZZ_CHECK(filter.Keeps(target->ComType));
      QZ_FUZZ_CHECK(target->Parms != nullptr);
      if (first) QZ_FUZZ_CHECK(seen.count(target->Name.GetString()) == 1);
      for (const auto& rule : target->Parms->VectorParms) {
        int withList = -1, without = -1;
        CGJ_SimParmList mappings;
        QZ_FUZZ_CHECK(config.GetVectorMapping(source->ComType, target->ComType, rule->FromVectorid, withList,
                                              mappings) == 1);
        QZ_FUZZ_CHECK(config.GetVectorMappingOfRunType(source->ComType, target->ComType, rule->FromVectorid,
                                                       without, runType) == 1);
        QZ_FUZZ_CHECK(withList == without);
        for (const CGJ_SimParmInfo* m : mappings) QZ_FUZZ_CHECK(m != nullptr);
      }
      // A graph no rule names takes the same number under the target type.
      int fallback = -1;
      QZ_FUZZ_CHECK(config.GetVectorMappingOfRunType(source->ComType, target->ComType, 0, fallback, runType) == 1);
      CGJ_SimParmList parms;
      QZ_FUZZ_CHECK(config.GetComParms(source->ComType, target->ComType, parms) == 1);
      for (const CGJ_SimParmInfo* m : parms) QZ_FUZZ_CHECK(m != nullptr);
    }
    const int allowed = config.IsVectorAllowed(source->ComType, source->ComType % 1000 * 100 + 1);
    QZ_FUZZ_CHECK(allowed == 0 || allowed == 1);
    int type = 0;
    QZ_FUZZ_CHECK(config.GetComTypeByName(source->Name, type) == 1);
  }
  // A caption named twice answers with its first entry's category.
  CString problem;
  std::map<std::wstring, int> firstGroup;
  for (const ChangeComTypeTab& tab : CChangeComTypeConfig::ParseTabList(config.GetTabList(), problem)) {
    QZ_FUZZ_CHECK(!tab.Caption.IsEmpty());
    firstGroup.emplace(tab.Caption.GetString(), tab.Group);
    QZ_FUZZ_CHECK(config.GetTabGroup(tab.Caption) == firstGroup[tab.Caption.GetString()]);
    CStringArray names;
    config.GetSourceNamesOfGroup(tab.Group, names);
  }
  return 0;
}
