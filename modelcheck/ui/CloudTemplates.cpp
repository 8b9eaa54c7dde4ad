/*
 * Keeps lists of check type ids as comma-separated text files in one folder. Both editions share
 * that folder and are told apart by a file name prefix, which is added when a path is built and
 * stripped when names are listed, so callers handle bare names. Joining a list gives text that
 * parsing reads back.
 */
#include "modelcheck/ui/CloudTemplates.h"

#include "modelcheck/engine/CloudEdition.h"
#include "platform/text/crt.h"
#include "platform/win/fileapi.h"
#include "suite/qzshared/paths/qzcommon_file_content.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qzshared/text/qzcommon_list.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {

const wchar_t* PrefixOf(bool rebar) { return rebar ? L"gj_" : L"sl_"; }

}  // namespace

CString GetCloudTemplateFolder() { return QzMfc::Fun::GetSysDataPath() + L"\\BIM文件\\云检查"; }

CString GetCloudTemplatePath(const CString& name) {
  return GetCloudTemplateFolder() + L"\\" + PrefixOf(IsCloudRebarEdition()) + name;
}

void LoadCloudTemplate(const CString& name, AcArray<int>& checkTypes) {
  CString text;
  qzcommon::GetFileContent(GetCloudTemplatePath(name), text);
  ParseCheckTypeList(text, checkTypes);
}

// Replaces the list, keeping order and duplicates: "12,abc,0,7" gives 12 and 7. Text that converts
// to 0 is dropped by the id > 0 test.
void ParseCheckTypeList(const CString& text, AcArray<int>& checkTypes) {
  checkTypes.removeAll();
  CStringArray pieces;
  qzcommon::Split(text, L",", pieces);
  for (int i = 0; i < pieces.GetSize(); ++i) {
    if (!qzcommon::IsNumeric(pieces[i])) continue;
    const int id = _wtoi(pieces[i]);
    if (id > 0) checkTypes.append(id);
  }
}

CString JoinCheckTypeList(const AcArray<int>& checkTypes) {
  CString text;
  for (int i = 0; i < checkTypes.length(); ++i) {
    if (i > 0) text += L",";
    text += qzcommon::CStr(checkTypes[i]);
  }
  return text;
}

void CloudTemplateNamesOfEdition(const CStringArray& fileNames, bool rebar, CStringArray& names) {
  names.RemoveAll();
  const CString prefix = PrefixOf(rebar);
  // The prefix counts only at the start: for "gj_", the file "gj_a" is listed as "a", and
  // "sl_gj_a" is passed over.
  for (int i = 0; i < fileNames.GetSize(); ++i)
    if (fileNames[i].Find(prefix) == 0) names.Add(fileNames[i].Mid(prefix.GetLength()));
}

void ListCloudTemplates(CStringArray& names) {
  CStringArray files;
  QzMfc::Fun::ScanFolder_NoExtendName(QzMfc::Fun::GetSysDataPath() + L"\\BIM文件\\云检查\\*.*", files);
  CloudTemplateNamesOfEdition(files, IsCloudRebarEdition(), names);
}

// An empty result means the name is accepted. The output name is set even on refusal, and only its
// leading blanks are trimmed.
CString CheckNewCloudTemplateName(const CString& typed, const CStringArray& listed, CString& name) {
  name = typed;
  name.TrimLeft();
  if (name.IsEmpty()) return kCloudTemplateEmptyName;
  if (name.FindOneOf(L"\\/:*?'\"<>.") >= 0) return kCloudTemplateBadName;
  // The file name must also hold: no "|" and no control characters.
  for (int i = 0; i < name.GetLength(); ++i)
    if (name[i] < 0x20 || name[i] == 0x7F || name[i] == L'|') return kCloudTemplateUnusableName;
  for (int i = 0; i < listed.GetSize(); ++i)
    if (listed[i] == name) return kCloudTemplateNameExists;
  return CString();
}

bool CloudTemplateFileExists(const CString& name) {
  // A folder with this path counts as existing too.
  return GetFileAttributesW(GetCloudTemplatePath(name)) != INVALID_FILE_ATTRIBUTES;
}

// The name is not checked here, so it should have passed CheckNewCloudTemplateName. False covers a
// folder that could not be made, a taken name and a failed write alike.
bool SaveCloudTemplate(const CString& name, const CString& content) {
  if (!QzMfc::Fun::CreateFolderPath(GetCloudTemplateFolder())) return false;
  if (CloudTemplateFileExists(name)) return false;  // never overwritten
  return qzcommon::SaveFileContent(GetCloudTemplatePath(name), content) != FALSE;
}
