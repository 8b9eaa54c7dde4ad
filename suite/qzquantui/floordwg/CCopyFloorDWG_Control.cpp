#include "suite/qzquantui/floordwg/CCopyFloorDWG_Control.h"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/text/crt.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"

int CCopyFloorDWG_Control::FindTarget(const Memo& memo, int srcComId, int& dstComId) {
  for (int i = 0; i < memo.GetSize(); ++i)
    if (memo[i] && memo[i]->srcComId == srcComId) {
      dstComId = memo[i]->dstComId;
      return 1;
    }
  return 0;
}

void CCopyFloorDWG_Control::FreeMemo(Memo& memo) {
  for (int i = 0; i < memo.GetSize(); ++i) delete memo[i];
  memo.RemoveAll();
}

namespace {

struct FloorLevels {
  bool known = false;
  double bottom = 0.0;
  double top = 0.0;
};

FloorLevels LevelsOf(int floorId) {
  FloorLevels levels;
  int bottom = 0;
  CString height;
  if (!CProjectFloorOpr::GetFloorLDMBG(floorId, bottom) || !CProjectFloorOpr::GetFloorCg(floorId, height))
    return levels;
  levels.known = true;
  levels.bottom = bottom;
  levels.top = bottom + _wtof(height);
  return levels;
}

double MoveElevation(double e, const FloorLevels& from, const FloorLevels& to) {
  constexpr double kSame = 0.5;
  if (std::fabs(e - from.bottom) < kSame) return to.bottom;
  if (std::fabs(e - from.top) < kSame) return to.top;
  return e - from.bottom + to.bottom;
}

}  // namespace

int CCopyFloorDWG_Control::AfterCopyOneFloor(const Memo& memo, AcDbIdMapping& idMap) {
  CAccessProject_ComponentsTable coms;
  // Each target component and floor is read once, however many copies it has.
  std::unordered_map<int, std::pair<bool, CComponentRecord>> records;
  std::unordered_map<int, FloorLevels> levels;
  auto recordOf = [&](int comId) -> const std::pair<bool, CComponentRecord>& {
    auto it = records.find(comId);
    if (it == records.end()) {
      std::pair<bool, CComponentRecord> r;
      r.first = coms.GetComponentRecord(comId, r.second) != FALSE;
      it = records.emplace(comId, r).first;
    }
    return it->second;
  };
  auto levelsOf = [&](int floorId) -> const FloorLevels& {
    auto it = levels.find(floorId);
    if (it == levels.end()) it = levels.emplace(floorId, LevelsOf(floorId)).first;
    return it->second;
  };
  int changed = 0;
  for (const AcDbIdPair& pair : idMap.qzPairs()) {
    if (!pair.isCloned() || pair.value().isNull()) continue;
    TQzAcDbOpenAcTion<CQzAcEntity> entity(pair.value(), AcDb::kForWrite);
    if (!entity) continue;
    int target = 0;
    if (!FindTarget(memo, entity->GetComId(), target)) continue;
    const auto& [known, record] = recordOf(target);
    if (!known) continue;
    const FloorLevels from = levelsOf(entity->GetFloorId());
    const FloorLevels to = levelsOf(record.floorId);
    if (from.known && to.known)
      entity->SetBG(MoveElevation(entity->GetDiBG(), from, to), MoveElevation(entity->GetDingBG(), from, to));
    entity->SetComId(target);
    entity->SetName(record.comName);
    entity->SetFloorId(record.floorId);
    entity->SetGjLocked(false);
    ++changed;
  }
  return changed;
}
