// The graphs' shape files that the model check reads.
#include "suite/qzprojdb/CProject_ManageVectorGraph.h"

#include <fstream>
#include <iterator>

#include "platform/win/path_map.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace {

int ReadGraph(int vectorId, const wchar_t* edition, std::vector<BYTE>& data, int& size) {
  // Cleared before any check, so each return of 0 leaves no bytes and size 0 even when the caller
  // reuses the vector.
  data.clear();
  size = 0;
  const CString path = CProject_ManageVectorGraph::GraphFilePath(vectorId, edition);
  if (path.IsEmpty()) return 0;
  const auto native = qzplat::NativePath(path.str());
  if (!native) return 0;
  std::ifstream in(*native, std::ios::binary);
  if (!in) return 0;
  // Binary mode keeps the bytes unchanged. A file that exists but is empty gives 1 with size 0,
  // unlike a missing one, which gives 0.
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  size = static_cast<int>(data.size());
  return 1;
}

}  // namespace

CString CProject_ManageVectorGraph::GraphFilePath(int vectorId, const wchar_t* edition) {
  if (vectorId <= 0) return CString();
  CString folder;
  if (IsProjectGraph(vectorId)) {
    folder = qzsuite::ProjectDirectory();
    if (folder.IsEmpty()) return CString();
    folder += L"\\VectorGraph\\";
  } else {
    folder = QzMfc::Fun::GetSysDataPath() + L"\\sysdata\\VectorGraph\\";
  }
  CString path;
  // folder ends in a backslash on both branches, so the edition follows it directly.
  path.Format(L"%s%s\\%d.vg", folder, CString(edition), vectorId);
  return path;
}

// The vector argument selects this overload over the one with a raw buffer; this one reads the
// shape file and reports absence as 0, not -1.
int CProject_ManageVectorGraph::GetSLVectorData(int vectorId, std::vector<BYTE>& data, int& size) {
  return ReadGraph(vectorId, L"SL", data, size);
}

int CProject_ManageVectorGraph::GetGJVectorData(int vectorId, std::vector<BYTE>& data, int& size) {
  return ReadGraph(vectorId, L"GJ", data, size);
}
