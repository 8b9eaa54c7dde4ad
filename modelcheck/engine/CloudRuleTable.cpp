#include "modelcheck/engine/CloudRuleTable.h"

#include "modelcheck/engine/CheckRegistry.h"

// The drawing rules live in modelcheck/rules, which builds on this folder;
// their make functions are declared here so that no include runs back.
namespace CheckEntAttr {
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
}  // namespace CheckEntAttr

namespace modelcheck {

// Each rule's issue fills its make function, e.g.
//   {108, RuleMap::Floor, L"CEntRepeatCheacker", &MakeRule<CheckEntAttr::CEntRepeatCheacker>},
// where MakeRule<T>() returns new T with the fields the table of rules gives.
const std::vector<CloudRuleRow>& CloudRuleTable() {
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
      {117, RuleMap::Floor, L"CLiangFGNoYJ", nullptr},
      {118, RuleMap::Floor, L"CCheckGZZ", nullptr},
      {119, RuleMap::Floor, L"CCheckQL", nullptr},
      {120, RuleMap::Floor, L"CMCNoGL", nullptr},
      {135, RuleMap::Floor, L"CLDMNoQJ", nullptr},
      {123, RuleMap::Floor, L"CLiangKJ_JJ_Small", nullptr},
      {124, RuleMap::Floor, L"CLiangKJ_JJ_Large", nullptr},
      {125, RuleMap::Floor, L"CLiangNoSXBGJ", nullptr},
      {126, RuleMap::Floor, L"CLiangKuaNumError", nullptr},
      {121, RuleMap::Floor, L"CGJCCError", nullptr},
      {121, RuleMap::Project, L"CGJCCError", nullptr},
      {106, RuleMap::Floor, L"CCheckGJIsPJ", nullptr},
      {106, RuleMap::Project, L"CCheckGJIsPJ", nullptr},
      {122, RuleMap::Project, L"CCheckZhuGJError", nullptr},
      {104, RuleMap::Project, L"CCheckJMCC", nullptr},
      {103, RuleMap::Project, L"CCheckGJNameANDType", nullptr},
      {105, RuleMap::Project, L"CCheckMCNameADNSize", nullptr},
  };
  return rows;
}

}  // namespace modelcheck

void RegisterCloudRules() {
  CCheckRegistry* registry = CCheckRegistry::Instance();
  for (const modelcheck::CloudRuleRow& row : modelcheck::CloudRuleTable()) {
    if (!row.make) continue;
    if (row.map == modelcheck::RuleMap::Floor)
      registry->RegisterFloorRule(row.type, row.make());
    else
      registry->RegisterProjectRule(row.type, row.make());
  }
}
