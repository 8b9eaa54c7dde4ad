// The plan geometry of a line component: its centre line and its two side
// borders, and how two such components meet.
#pragma once
#include "platform/acad/db/object_id.h"
#include "suite/qzcadcore/CGeBorder.h"

class CEditOther_LineGJInfo {
 public:
  // How two centre lines meet (GetJoinType).
  enum JoinType {
    kNoContact = -1,
    kCoincident = 1,   // parallel and lying on one another end to end
    kEndToEnd = 2,     // an end touches an end
    kEndOnLine = 3,    // the meeting point is an end of one of them
    kCrossing = 4,     // they cross inside both
  };
  static constexpr double kEndTolerance = 0.0001;

  CEditOther_LineGJInfo() = default;
  virtual ~CEditOther_LineGJInfo() = default;
  // 1 when the record was filled from the entity, else 0.
  virtual int InitByObjId(AcDbObjectId id) = 0;

  int GetJoinType(const CEditOther_LineGJInfo& other) const;

  int m_flag = 0;
  CGeBorder m_centre;
  CGeBorder m_left;
  CGeBorder m_right;
};
