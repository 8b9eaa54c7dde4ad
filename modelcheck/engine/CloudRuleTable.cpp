/*
 * Ties each check type to a map and a make function, and passes the objects made to the check
 * registry. RegisterCloudRules walks the table from top to bottom, so the order of the rows is the
 * order of registration. A new rule needs its make function declared here and a row at the right
 * place in the table, besides the definition beside its class.
 */
#include "modelcheck/engine/CloudRuleTable.h"

#include "modelcheck/engine/CheckRegistry.h"

// The makers of the rule classes, defined beside each class in
// modelcheck/rules and modelcheck/detailing: declared here so that the
// engine includes no rule.
namespace CheckEntAttr {
// These functions return the base class pointer, so the rule classes themselves need not be known
// here. Name and signature must match the definitions exactly, odd spellings included, or the
// program does not link. The first group drops the leading C of the class name (MakeBanNoSteel for
// CBanNoSteel), while the detailing group keeps it (MakeCCheckGZZ for CCheckGZZ).
CCheckAttr* MakeEntRepeatCheacker();
CCheckAttr* MakeEntRelativeCheacker();
CCheckAttr* MakeLiangKuaBGCheacker();
CCheckAttr* MakeEntLDBGCheacker();
CCheckAttr* MakeEntFarFromOrigin();
CCheckAttr* MakeBJZhuNoSET();
CCheckAttr* MakeBanNoSteel();
CCheckAttr* MakeMCOutWALLJC();
CCheckAttr* MakeCheckRoomNoDoor();
CCheckAttr* MakeGJSelfIntersect();
CCheckAttr* MakeSteelLess();
// ---- detailing, names, sections and reinforcement ----
CCheckAttr* MakeCCheckGJNameANDType();
CCheckAttr* MakeCCheckJMCC();
CCheckAttr* MakeCCheckMCNameADNSize();
CCheckAttr* MakeCCheckGJIsPJ();
CCheckAttr* MakeCCheckZhuGJError();
CCheckAttr* MakeCGJCCError();
CCheckAttr* MakeCLiangFGNoYJ();
CCheckAttr* MakeCCheckGZZ();
CCheckAttr* MakeCCheckQL();
CCheckAttr* MakeCMCNoGL();
CCheckAttr* MakeCLDMNoQJ();
CCheckAttr* MakeCLiangKJ_JJ_Small();
CCheckAttr* MakeCLiangKJ_JJ_Large();
CCheckAttr* MakeCLiangNoSXBGJ();
CCheckAttr* MakeCLiangKuaNumError();
// ---- end of detailing, names, sections and reinforcement ----
}  // namespace CheckEntAttr

namespace modelcheck {

// Each rule's issue fills its make function, e.g.
//   {108, RuleMap::Floor, L"CEntRepeatCheacker", &MakeRule<CheckEntAttr::CEntRepeatCheacker>},
// where MakeRule<T>() returns new T with the fields the table of rules gives.
const std::vector<CloudRuleRow>& CloudRuleTable() {
  // The table is built on the first call and lives until the program ends, so the reference
  // returned stays valid. The rows are not in numeric order: 133 and 134 stand between 115 and
  // 116, and 135 between 120 and 123. Sorting them by type would change the order of registration.
  // Types 121 and 106 have two rows each, one per map, so a type number alone does not identify a
  // row.
  static const std::vector<CloudRuleRow> rows{
      {108, RuleMap::Floor, L"CEntRepeatCheacker", &CheckEntAttr::MakeEntRepeatCheacker},
      {109, RuleMap::Floor, L"CEntRelativeCheacker", &CheckEntAttr::MakeEntRelativeCheacker},
      {110, RuleMap::Floor, L"CLiangKuaBGCheacker", &CheckEntAttr::MakeLiangKuaBGCheacker},
      {111, RuleMap::Floor, L"CEntLDBGCheacker", &CheckEntAttr::MakeEntLDBGCheacker},
      {112, RuleMap::Floor, L"CEntFarFromOrigin", &CheckEntAttr::MakeEntFarFromOrigin},
      {113, RuleMap::Floor, L"CBJZhuNoSET", &CheckEntAttr::MakeBJZhuNoSET},
      {114, RuleMap::Floor, L"CBanNoSteel", &CheckEntAttr::MakeBanNoSteel},
      {115, RuleMap::Floor, L"CMCOutWALLJC", &CheckEntAttr::MakeMCOutWALLJC},
      {133, RuleMap::Floor, L"CCheckRoomNoDoor", &CheckEntAttr::MakeCheckRoomNoDoor},
      {134, RuleMap::Floor, L"CGJSelfIntersect", &CheckEntAttr::MakeGJSelfIntersect},
      {116, RuleMap::Floor, L"CSteelLess", &CheckEntAttr::MakeSteelLess},
      {117, RuleMap::Floor, L"CLiangFGNoYJ", &CheckEntAttr::MakeCLiangFGNoYJ},
      {118, RuleMap::Floor, L"CCheckGZZ", &CheckEntAttr::MakeCCheckGZZ},
      {119, RuleMap::Floor, L"CCheckQL", &CheckEntAttr::MakeCCheckQL},
      {120, RuleMap::Floor, L"CMCNoGL", &CheckEntAttr::MakeCMCNoGL},
      {135, RuleMap::Floor, L"CLDMNoQJ", &CheckEntAttr::MakeCLDMNoQJ},
      {123, RuleMap::Floor, L"CLiangKJ_JJ_Small", &CheckEntAttr::MakeCLiangKJ_JJ_Small},
      {124, RuleMap::Floor, L"CLiangKJ_JJ_Large", &CheckEntAttr::MakeCLiangKJ_JJ_Large},
      {125, RuleMap::Floor, L"CLiangNoSXBGJ", &CheckEntAttr::MakeCLiangNoSXBGJ},
      {126, RuleMap::Floor, L"CLiangKuaNumError", &CheckEntAttr::MakeCLiangKuaNumError},
      {121, RuleMap::Floor, L"CGJCCError", &CheckEntAttr::MakeCGJCCError},
      {121, RuleMap::Project, L"CGJCCError", &CheckEntAttr::MakeCGJCCError},
      {106, RuleMap::Floor, L"CCheckGJIsPJ", &CheckEntAttr::MakeCCheckGJIsPJ},
      {106, RuleMap::Project, L"CCheckGJIsPJ", &CheckEntAttr::MakeCCheckGJIsPJ},
      {122, RuleMap::Project, L"CCheckZhuGJError", &CheckEntAttr::MakeCCheckZhuGJError},
      {104, RuleMap::Project, L"CCheckJMCC", &CheckEntAttr::MakeCCheckJMCC},
      {103, RuleMap::Project, L"CCheckGJNameANDType", &CheckEntAttr::MakeCCheckGJNameANDType},
      {105, RuleMap::Project, L"CCheckMCNameADNSize", &CheckEntAttr::MakeCCheckMCNameADNSize},
  };
  return rows;
}

}  // namespace modelcheck

void RegisterCloudRules() {
  // The objects made below are handed over as raw pointers; this function keeps none of them and
  // deletes none.
  CCheckRegistry* registry = CCheckRegistry::Instance();
  for (const modelcheck::CloudRuleRow& row : modelcheck::CloudRuleTable()) {
    // A row may stand in the table without a make function. It is passed over, since calling
    // through the null pointer would crash, and its type is then not registered from that row.
    if (!row.make) continue;
    // The map is chosen by the row, not by the type. For 121 make runs twice, once for the floor
    // map and once for the project map, so the two registrations do not share an object.
    if (row.map == modelcheck::RuleMap::Floor)
      registry->RegisterFloorRule(row.type, row.make());
    else
      registry->RegisterProjectRule(row.type, row.make());
  }
}
