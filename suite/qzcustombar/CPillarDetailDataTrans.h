// Column detail data of the custom-bar library. Before a hidden column
// (203) changes type, the wall bars it carries are removed: its parameter
// rows whose names start with "qt" (the wall-bar parameters of hidden
// columns).
#pragma once

class CPillarDetailDataTrans {
 public:
  // 1 when the component's rows could be read and written (also when it
  // carried no wall bars); 0 otherwise.
  static int TrimWallSteel(int comId);
};
