// The registry of component operators, one per kind (EOpSingle_T). The
// kinds and what they hold:
//   0 walls (3xx, CQzAcWall)        1 columns (2xx but 205, CQzAcPole)
//   2 isolated footings (5xx point)  3 strip footings (5xx line)
//   5 wall finishes (703)           11 insulation (704)
//   9 floor surfaces (702)          12-16 openings 601-605 (CQzAcDwhEnt)
//   20 slabs (4xx, CQzAcBan)        27 drawn beam pieces (CQzAcLiang itself)
//   28 whole beams (CQzAcLiangZZ)   29 ring beams (113) 30 coupling beams
//   (111, 112) 31 lintels (114)     40 rooms (701)      54 slab rebar
//   55 slab top bars (1105)         65 raft top bars (1205)
//   66 raft middle bars (1206)      76 column caps (205)
// Kinds without an operator (6, 7, 8, 53, 62, 63, 72, 73, 79 ...) give none.
#pragma once
#include <vector>

#include "suite/qzlogic/CGjOp.h"

class CRegistOpSingle {
 public:
  enum EOpSingle_T {
    OP_WALL = 0,
    OP_POLE = 1,
    OP_DUJI = 2,
    OP_TIAOJI = 3,
    OP_WALLDEC = 5,
    OP_POLEDEC = 6,
    OP_ROOF = 7,
    OP_CEILING = 8,
    OP_FLOOR = 9,
    OP_BWC = 11,
    OP_DOOR = 12,
    OP_WINDOW = 13,
    OP_HOLE = 14,
    OP_DWH4 = 15,
    OP_DWH5 = 16,
    OP_BAN = 20,
    OP_LIANG = 27,
    OP_LIANGZZ = 28,
    OP_QUANLIANG = 29,
    OP_LIANLIANG = 30,
    OP_GUOLIANG = 31,
    OP_ROOM = 40,
    OP_BANJIN = 54,
    OP_BANFUJIN = 55,
    OP_FBFUJIN = 65,
    OP_FBZJCJIN = 66,
    OP_ZHUMAO = 76,
    // Not a component family: the base-point vertices of block components.
    OP_VERTEX = -4,
  };

  // The operator of a kind, or nullptr.
  static CGjOp* GetMe(int kind);
  // 1 and the operator when the kind has one.
  static int GetMe(int kind, CGjOp*& op);
  // The operators of the kinds, in the order given; kinds without one are
  // left out.
  static std::vector<CGjOp*> GetMe(const std::vector<int>& kinds);
  // The operator that takes a component type, or nullptr; kind gets its
  // kind (-1 for none).
  static CGjOp* GetMeByComType(int comType);
  static CGjOp* GetMeByComType(int comType, int& kind);
  // Every registered operator, by kind.
  static const std::vector<CGjOp*>& All();
};
