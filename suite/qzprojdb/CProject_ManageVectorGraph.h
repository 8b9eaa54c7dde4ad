// The section graphs (vectors): the system's graphs of the system data table
// "VectorGraphs.tsv" (ids below 10000000: vectorid, comtype, name, bz and
// parms "name=value;...") and the project's own graphs (table VectorGraph,
// ids from 10000000). A graph's data is its parameter list, one
// "name<TAB>value" line a parameter, UTF-8; its information record carries
// the graphic block as bytes.
#pragma once
#include <memory>
#include <vector>

#include "platform/mfc_file/mem_file.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

// The information record of a graph.
struct CSLVectorInfo {
  int id = 0;
  int comType = 0;
  CString name;
  std::vector<BYTE> block;  // the graphic block
};

class CProject_ManageVectorGraph {
 public:
  static constexpr int kFirstProjectId = 10000000;
  static bool IsProjectGraph(int id) { return id >= kFirstProjectId; }

  // 1 and the name; 0 when there is no such graph.
  static int GetSLVectorName(int id, CString& name);
  // 1 and a record the caller frees; -1 when absent.
  static int GetSLVectorInfo(int id, CSLVectorInfo*& record);
  // 1 and the data (new[], the caller frees it) with its size; -1 when absent.
  static int GetSLVectorData(int id, BYTE*& data, int& size);
  // A new project graph of the type: 1 with its id in newId (second: 0, the
  // number of a second graph the suite would make, none here); 0 on a failure.
  static int InsertVector2Project(int comType, const CString& name, CMemFile& data, const BYTE* block, int length,
                                  const CString& bz, int& newId, int& second);
  // 1 and the graph's remark when it has one; 0 otherwise.
  static int GetSLVectorBzInfo(int id, CString& text);

  // The graph's parameter rows (parmname, parmvalue) in their order, owned by
  // the caller; null when there is no such graph.
  static std::unique_ptr<CSQLDataSet> GetVectorParms(int id);
  // The "name<TAB>value" lines of a parameter set, and back.
  static std::string ParmsToData(const NDataModelDataSet& set);
  static std::unique_ptr<CSQLDataSet> ParmsFromData(const std::string& data);

  // The shapes of the graphs as the model check reads them, one file per
  // graph and edition (CProject_ManageVectorGraph_Shapes.cpp; the format is
  // in UIFunction_VectorParms.h): ids of 10000000 and above in
  // "<project>\VectorGraph\<edition>\<id>.vg", smaller ids in
  // "<system data>\sysdata\VectorGraph\<edition>\<id>.vg"; the edition
  // folders are "SL" (quantity edition) and "GJ" (rebar edition).
  // 1, the shape's bytes (held by value) and their number; 0, no bytes and
  // size 0 for an id of no shape (0 and negative ids included).
  static int GetSLVectorData(int vectorId, std::vector<BYTE>& data, int& size);
  static int GetGJVectorData(int vectorId, std::vector<BYTE>& data, int& size);
  // The file that holds the shape of an edition ("SL" or "GJ"); empty for
  // an id of no graph or when no project is open for a project graph.
  static CString GraphFilePath(int vectorId, const wchar_t* edition);
};
