#include "suite/qzlogic/CLogicDwg_Control.h"

#include <memory>
#include <string>

#include "platform/acad/docman/doc_manager.h"
#include "platform/win/path_map.h"

CLogicDwg_Control* CLogicDwg_Control::Instance() {
  static CLogicDwg_Control control;
  return &control;
}

namespace {

// The native file a suite path names, for comparing two spellings of it.
std::string NativeOf(const CString& path) {
  const auto native = qzplat::NativePath(path.str());
  return native ? *native : std::string();
}

}  // namespace

AcDbDatabase* CLogicDwg_Control::GetDWGFileDataBase(const CString& path, int& owned) {
  owned = 0;
  if (path.IsEmpty()) return nullptr;
  const std::string wanted = NativeOf(path);
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; it && !it->done(); it->step()) {
    AcApDocument* doc = it->document();
    if (doc == nullptr) continue;
    const CString name(doc->fileName());
    if (name.CompareNoCase(path) == 0 || (!wanted.empty() && NativeOf(name) == wanted)) return doc->database();
  }
  auto db = std::make_unique<AcDbDatabase>(false, true);
  if (db->readDwgFile(path) != Acad::eOk) return nullptr;
  owned = 1;
  return db.release();
}
