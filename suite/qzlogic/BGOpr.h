// Elevations of component entities, mm. The bottom and top come from the
// entity (the drawing keeps them, from its floor and type), overridden by
// the component's project parameters "dbg" (bottom) and "ddbg" (top) when
// it has them. A read fails for an id that does not open as a component
// entity and for a parameter whose text is not a number: the caller is
// told, nothing is made up.
#pragma once
#include <vector>

#include <boost/shared_ptr.hpp>

#include "platform/acad/db/object_id.h"
#include "platform/acad/ge/point3d.h"

class CEntBG {
 public:
  enum BGMODE { BG_DI = 1, BG_DING = 2 };
  enum BGREFMODE { REF_ABS = 0 };

  CEntBG(double bottom, double top) : bottom_(bottom), top_(top) {}
  // mode 1 bottom, 2 top: 1 and the value; 0 for another mode.
  int GetBG(double& value, int mode, int refMode) const;

 private:
  double bottom_;
  double top_;
};

class BGOpr {
 public:
  // 1 and the entity's elevation object; 0 and an empty pointer when the
  // elevations cannot be read.
  static int GetEntBG(const AcDbObjectId& id, boost::shared_ptr<CEntBG>& bg);
  static int GetDingBG(const AcDbObjectId& id, double& value, int refMode);
  static int GetDiBG(const AcDbObjectId& id, double& value, int refMode);
  // Both at once: 1 when read.
  static int GetBottomTop(const AcDbObjectId& id, double& bottom, double& top);
  // The top (bottom) at a plan point. A sloped beam piece (CQzAcLiang with
  // end elevations) gives the value where the point projects on its centre
  // line (held to the piece's ends), running straight from its start
  // values to its end values; any other component its level value. The
  // component's parameters "dbg" / "ddbg", when set, make it level at them.
  static int GetDingBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& value, int refMode);
  static int GetDiBGAtPoint(const AcDbObjectId& id, const AcGePoint3d& point, double& value, int refMode);

  // A component's elevation parameters "dbg" / "ddbg": which it has and
  // their values. 0 when one of them is not a number.
  struct ComBG {
    bool hasBottom = false, hasTop = false;
    double bottom = 0.0, top = 0.0;
  };
  static int GetComBG(int comId, ComBG& bg);
  // The entity's own elevations and component id: 1 when it is a component entity.
  static int GetEntityBG(const AcDbObjectId& id, double& bottom, double& top, int& comId);
};

// The elevations along a line component, at its start and end.
class CLineEntBG {
 public:
  // 1 when the entity opened as a line component (one-line or multi-line)
  // and its elevations read.
  int GetDataFrom(const AcDbObjectId& id, int refMode = 0);
  // The bottoms (tops) at start and end: 1 and two values after a read.
  int GetDiBG(std::vector<double>& values) const;
  int GetDingBG(std::vector<double>& values) const;

 private:
  bool read_ = false;
  double bottom_ = 0.0;
  double top_ = 0.0;
};
