// The section graphs of both editions (see UIFunction_VectorParms.h for the
// data's format). Graph ids of 10000000 and above are the project's own,
// kept in the project folder ("<project>\VectorGraph\<edition>\<id>.vg");
// smaller ids are system graphs of the suite's system data folder
// ("<system data>\sysdata\VectorGraph\<edition>\<id>.vg"). The edition
// folders are "SL" (quantity edition) and "GJ" (rebar edition).
#pragma once
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CProject_ManageVectorGraph {
 public:
  // 1, the graph's bytes (held by value) and their number; 0, no bytes and
  // size 0 for an id of no graph (0 and negative ids included).
  static int GetSLVectorData(int vectorId, std::vector<BYTE>& data, int& size);
  static int GetGJVectorData(int vectorId, std::vector<BYTE>& data, int& size);
  // The file that holds the graph of an edition ("SL" or "GJ"); empty for
  // an id of no graph or when no project is open for a project graph.
  static CString GraphFilePath(int vectorId, const wchar_t* edition);
};
