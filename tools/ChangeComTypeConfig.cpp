/*
 * Loads the table of allowed component type changes from an XML file and answers what a type can
 * become and how its parameters and graph numbers carry over. The bytes are converted from code
 * page 936 to UTF-8, parsed by expat into a small element tree and turned by Load into Sources,
 * each holding its targets with their rules. When reading or parsing fails, loadMessage_ holds the
 * reason and Sources stays empty, so lookups find nothing. The lookups only read these tables, and
 * the mapping lists they fill point into them, so such a list must not outlive the object.
 */
#include "tools/ChangeComTypeConfig.h"

#include <expat.h>

#include <climits>
#include <cstring>
#include <fstream>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"
#include "platform/win/path_map.h"
#include "suite/qzcomps/CQZUI_Context.h"
#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"
#include "suite/qzprojdb/CComponentsContainer.h"
#include "suite/qzprojdb/CProjectFloorOpr.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/gjcontrol/CGJ_UIControl.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace {

// The element tree of the file: only elements count, as the document's
// child nodes do once blank text is dropped.
struct XmlNode {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attrs;
  std::vector<std::unique_ptr<XmlNode>> children;

  // A missing attribute reads as empty text, which ToInt turns into 0.
  CString Attr(const char* key) const {
    for (const auto& [k, v] : attrs)
      if (k == key) return CString(v);
    return CString();
  }
};

// Builds the tree from expat's callbacks, with a stack of the open elements. The first error text
// is kept and decides the result of Parse. An object serves one Parse, since root_ and error_ are
// not cleared at its start.
class XmlTreeReader {
 public:
  bool Parse(const std::string& utf8, CString& error) {
    XML_Parser p = XML_ParserCreate("UTF-8");  // the text is already converted: its declaration does not count
    if (!p) {
      error = L"无法创建 XML 解析器";
      return false;
    }
    // Stored so that Fail can stop the parser from inside a callback, and cleared again once the
    // parser is freed.
    parser_ = p;
    XML_SetUserData(p, this);
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetElementHandler(p, &XmlTreeReader::OnStart, &XmlTreeReader::OnEnd);
    XML_SetStartDoctypeDeclHandler(p, &XmlTreeReader::OnDoctype);
    XML_SetEntityDeclHandler(p, &XmlTreeReader::OnEntityDecl);
    XML_SetExternalEntityRefHandler(p, &XmlTreeReader::OnExternalEntity);
    XML_SetSkippedEntityHandler(p, &XmlTreeReader::OnSkippedEntity);
    // The whole text goes in as one final chunk. The size fits an int because Load limits the
    // input before converting it.
    const XML_Status status = XML_Parse(p, utf8.data(), static_cast<int>(utf8.size()), XML_TRUE);
    // When a callback has called Fail, expat only reports an aborted parse; the more exact reason
    // already in error_ is kept.
    if (status != XML_STATUS_OK && error_.IsEmpty())
      error_.Format(L"XML 格式错误(第 %d 行): %s", static_cast<int>(XML_GetCurrentLineNumber(p)),
                    CString(XML_ErrorString(XML_GetErrorCode(p))));
    XML_ParserFree(p);
    parser_ = nullptr;
    if (error_.IsEmpty() && !root_) error_ = L"XML 没有根节点";
    error = error_;
    return error_.IsEmpty();
  }
  std::unique_ptr<XmlNode> TakeRoot() { return std::move(root_); }

 private:
  static XmlTreeReader& Self(void* u) { return *static_cast<XmlTreeReader*>(u); }
  // Only the first reason is stored. XML_FALSE makes the stop final, so the parse cannot be
  // resumed.
  void Fail(const wchar_t* why) {
    if (error_.IsEmpty()) error_ = why;
    if (parser_) XML_StopParser(parser_, XML_FALSE);
  }
  static void XMLCALL OnDoctype(void* u, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Self(u).Fail(L"不接受文档类型声明(DOCTYPE)");
  }
  static void XMLCALL OnEntityDecl(void* u, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                   const XML_Char*, const XML_Char*, const XML_Char*) {
    Self(u).Fail(L"不接受实体声明");
  }
  static int XMLCALL OnExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                                      const XML_Char*) {
    // This value tells expat that the entity could not be handled, which ends the parse with an
    // error.
    return XML_STATUS_ERROR;
  }
  static void XMLCALL OnSkippedEntity(void* u, const XML_Char*, int) { Self(u).Fail(L"不接受实体引用"); }
  static void XMLCALL OnStart(void* u, const XML_Char* name, const XML_Char** attrs) {
    XmlTreeReader& self = Self(u);
    // Expat may still deliver some callbacks after XML_StopParser; they must not add to the tree.
    if (!self.error_.IsEmpty()) return;
    // An element is refused when kMaxDepth elements are already open. This also bounds the
    // recursion when the tree is destroyed, as each node frees its children.
    if (static_cast<int>(self.stack_.size()) >= CChangeComTypeConfig::kMaxDepth) {
      self.Fail(L"XML 嵌套层次过深");
      return;
    }
    auto node = std::make_unique<XmlNode>();
    node->name = name;
    // Expat passes names and values in turn, ended by a null pointer, hence the step of 2.
    for (int i = 0; attrs[i]; i += 2) node->attrs.emplace_back(attrs[i], attrs[i + 1]);
    // Taken before the node is moved into its parent. The stack does not own the nodes; its
    // pointers stay valid when a children vector grows, because each node has its own heap block.
    XmlNode* raw = node.get();
    if (self.stack_.empty()) self.root_ = std::move(node);
    else self.stack_.back()->children.push_back(std::move(node));
    self.stack_.push_back(raw);
  }
  static void XMLCALL OnEnd(void* u, const XML_Char*) {
    XmlTreeReader& self = Self(u);
    if (!self.stack_.empty()) self.stack_.pop_back();
  }

  XML_Parser parser_ = nullptr;
  std::unique_ptr<XmlNode> root_;
  std::vector<XmlNode*> stack_;
  CString error_;
};

// The whole file, refused when missing or larger than limit.
bool ReadWholeFile(const CString& path, std::string& bytes, std::size_t limit) {
  const auto native = qzplat::NativePath(path.GetString());
  if (!native) return false;
  std::ifstream in(*native, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // A failed tellg gives -1, so the sign is tested before the cast to an unsigned type.
  if (size < 0 || static_cast<std::size_t>(size) > limit) return false;
  in.seekg(0);
  bytes.resize(static_cast<std::size_t>(size));
  // An empty file counts as read, so that Load can report it as empty.
  return static_cast<bool>(in.read(bytes.data(), size)) || size == 0;
}

CString ConfigFilePath() { return QzMfc::Fun::GetSysDataPath() + L"\\界面数据\\ChangeComType.xml"; }

}  // namespace

// Mode 0 becomes 5 and mode 1 becomes 3, the values VectorRuleMatches compares with a rule's Mode.
// Other modes pass unchanged.
int CChangeComTypeConfig::RunTypeOfMode(int runMode) {
  if (runMode == 0) return 5;
  if (runMode == 1) return 3;
  return runMode;
}

// Text that does not start with a number gives 0, and anything after the digits is ignored: "12ab"
// gives 12.
int CChangeComTypeConfig::ToInt(const CString& text) { return _wtoi(text.GetString()); }

// Modes 5 and 3 exclude each other: a rule of mode 5 is skipped for run type 3 and one of mode 3
// for run type 5. A rule of another mode, such as 0 for a missing attribute, fits every run type.
bool VectorRuleMatches(const CGJ_VectorInfo& rule, int vectorId, int runType) {
  if (rule.FromVectorid != vectorId) return false;
  if (rule.Mode == 5 && runType == 3) return false;
  if (rule.Mode == 3 && runType == 5) return false;
  return true;
}

CChangeComTypeConfig::CChangeComTypeConfig() {
  runType_ = RunTypeOfMode(CQZUI_Context::Instance()->GetSoftRunMode());
  const int floor = CSLComponentManager::Instance()->GetCurFloorID();
  ChangeComTypeFloorFilter filter;
  filter.underBaseFloor = CProjectFloorOpr::IsUnderBaseFloor(floor) != FALSE;
  filter.showUpFloor = [](int type) { return CComponentsContainer::CheckComType_ShowUpFloor(type) != FALSE; };
  std::string bytes;
  const CString path = ConfigFilePath();
  if (!ReadWholeFile(path, bytes, kMaxFileBytes)) {
    loadMessage_ = ReadFailure(path, L"文件不存在、无法打开或大于 4 MB");
    return;
  }
  Load(bytes, filter, path);
}

// Works on bytes handed in, with filter and run type given by the caller instead of taken from the
// current floor and context. The file name appears only in messages.
CChangeComTypeConfig::CChangeComTypeConfig(const std::string& ansiBytes, const ChangeComTypeFloorFilter& filter,
                                           int runType, const CString& fileName)
    : runType_(runType) {
  Load(ansiBytes, filter, fileName);
}

CString CChangeComTypeConfig::ReadFailure(const CString& fileName, const CString& why) {
  return L"读取构件类型转换配置文件失败: " + fileName + L"\n" + why + L"。";
}

void CChangeComTypeConfig::Load(const std::string& ansiBytes, const ChangeComTypeFloorFilter& filter,
                                const CString& fileName) {
  // Checked here as well, because the constructor that takes bytes does not pass through
  // ReadWholeFile.
  if (ansiBytes.size() > kMaxFileBytes) {
    loadMessage_ = ReadFailure(fileName, L"文件大于 4 MB");
    return;
  }
  // The file is read in the ANSI code page, whatever its declaration says.
  const std::string text(ansiBytes.c_str());  // up to the first zero byte, as a zero-terminated text
  if (text.empty()) {
    // The type change then offers nothing; the user learns why.
    loadMessage_ = ReadFailure(fileName, ansiBytes.empty() ? L"文件为空" : L"文件以零字节开头，没有可读的内容");
    return;
  }
  std::wstring wide;
  qzplat::Cp936ToWide(text, wide);
  XmlTreeReader reader;
  CString error;
  if (!reader.Parse(qzplat::WideToUtf8(wide), error)) {
    loadMessage_ = ReadFailure(fileName, error);
    return;
  }
  // Not null here, since Parse fails when there is no root element.
  const std::unique_ptr<XmlNode> root = reader.TakeRoot();
  if (root->children.empty()) {
    loadMessage_ = ReadFailure(fileName, L"缺少表头节点(根节点下没有子节点)");
    return;
  }
  // Only the first child of the root is used. Its children are the source types and their children
  // the targets; element names are not checked on these levels, only among the rules below a
  // target.
  const XmlNode& header = *root->children.front();
  Name = header.Attr("Name");
  Help = header.Attr("Help");
  for (const auto& src : header.children) {
    const int srcType = ToInt(src->Attr("ComType"));
    // A filtered source goes with all its targets. A source that is kept may still end up with no
    // targets when the same filter drops each of them.
    if (!filter.Keeps(srcType)) continue;
    auto info = std::make_unique<CChangeComTypeInfo>();
    info->ComType = srcType;
    info->Name = src->Attr("Name");
    info->Default = src->Attr("Default");
    for (const auto& dst : src->children) {
      const int dstType = ToInt(dst->Attr("ComType"));
      if (!filter.Keeps(dstType)) continue;
      auto target = std::make_unique<ComTypeInfo>();
      target->OwnerComType = srcType;
      target->ComType = dstType;
      target->Name = dst->Attr("Name");
      // Created even for a target without rules, because the lookups use Parms without testing for
      // null.
      target->Parms = std::make_unique<CGJ_ChangeParms>();
      for (const auto& rule : dst->children) {
        // Rule elements with any other name are skipped silently.
        if (rule->name == "ChangeComParm") {
          auto com = std::make_unique<CGJ_ComParmInfo>();
          for (const auto& m : rule->children)
            com->Parms.push_back({m->Attr("FromParmName"), m->Attr("ToParmName"), ToInt(m->Attr("ChangeFlag"))});
          target->Parms->ComParms.push_back(std::move(com));
        } else if (rule->name == "ChangeVectorParm") {
          for (const auto& v : rule->children) {
            auto vec = std::make_unique<CGJ_VectorInfo>();
            vec->FromVectorid = ToInt(v->Attr("FromVectorid"));
            vec->ToVectorid = ToInt(v->Attr("ToVectorid"));
            vec->Mode = ToInt(v->Attr("Mode"));
            for (const auto& m : v->children)
              vec->Parms.push_back(
                  {m->Attr("FromVectorParm"), m->Attr("ToVectorParm"), ToInt(m->Attr("ChangeFlag"))});
            target->Parms->VectorParms.push_back(std::move(vec));
          }
        }
      }
      target->HasParms = 1;
      info->Targets.push_back(std::move(target));
    }
    Sources.push_back(std::move(info));
  }
  // A trial run for the message alone: the tabs are thrown away, as GetTabGroup parses Name again
  // on each call. A faulty tab list leaves the loaded types usable.
  CString problem;
  ParseTabList(Name, problem);
  if (!problem.IsEmpty()) loadMessage_ = problem;
}

// For "A\100;B;\200" the result is one tab, A with group 100; "B" has no backslash and "\200" no
// caption, so both are named in problem. An empty entry is skipped without a word, and problem is
// left alone when nothing is wrong.
std::vector<ChangeComTypeTab> CChangeComTypeConfig::ParseTabList(const CString& list, CString& problem) {
  std::vector<ChangeComTypeTab> tabs;
  CStringArray entries;
  QzMfc::Fun::SplitCString(list, entries, L";");
  CString bad;
  for (int i = 0; i < entries.GetSize(); ++i) {
    const CString& entry = entries[i];
    const int slash = entry.Find(L'\\');
    if (slash <= 0) {
      if (!entry.IsEmpty()) bad += (bad.IsEmpty() ? L"" : L"、") + (L"“" + entry + L"”");
      continue;
    }
    tabs.push_back({entry.Left(slash), ToInt(entry.Mid(slash + 1))});
  }
  if (!bad.IsEmpty()) problem.Format(L"构件类型转换配置的页签列表中以下项缺少“\\类别号”,已跳过: %s", bad);
  return tabs;
}

// The pointer belongs to Sources. With several entries of one type the first is returned, and null
// when there is none.
const CChangeComTypeInfo* CChangeComTypeConfig::FindSource(int srcType) const {
  for (const auto& s : Sources)
    if (s->ComType == srcType) return s.get();
  return nullptr;
}

int CChangeComTypeConfig::GetTabGroup(const CString& tab) const {
  CString ignored;
  for (const ChangeComTypeTab& t : ParseTabList(Name, ignored))
    if (t.Caption == tab) return t.Group;
  return -1;
}

// The integer division cuts the type down to its hundred: 503 / 100 * 100 is 500, so 503 belongs
// to group 500. Names are added to what the list already holds.
void CChangeComTypeConfig::GetSourceNamesOfGroup(int group, CStringArray& names) const {
  for (const auto& s : Sources)
    if (s->ComType / 100 * 100 == group) names.Add(s->Name);
}

int CChangeComTypeConfig::GetComTypeByName(const CString& name, int& type) const {
  for (const auto& s : Sources)
    if (s->Name == name) {
      type = s->ComType;
      return 1;
    }
  return 0;
}

// Searches the targets of all sources in file order, so a target name used under several sources
// gives the type of its first entry.
int CChangeComTypeConfig::GetTargetComTypeByName(const CString& name, int& type) const {
  for (const auto& s : Sources)
    for (const auto& t : s->Targets)
      if (t->Name == name) {
        type = t->ComType;
        return 1;
      }
  return 0;
}

int CChangeComTypeConfig::GetDefaultByName(const CString& name, CString& def) const {
  for (const auto& s : Sources)
    if (s->Name == name) {
      def = s->Default;
      return 1;
    }
  return 0;
}

// Several targets may share a name, which is listed once. The check also covers names the caller
// had in the list before the call.
void CChangeComTypeConfig::GetTargetNames(int srcType, CStringArray& names) const {
  const CChangeComTypeInfo* s = FindSource(srcType);
  if (!s) return;
  for (const auto& t : s->Targets) {
    bool present = false;
    for (int i = 0; i < names.GetSize() && !present; ++i) present = names[i] == t->Name;
    if (!present) names.Add(t->Name);
  }
}

// The result only says that the source type exists. It is 1 even when no rule fits the target, and
// mappings then keeps its earlier content, so a caller should pass an empty list.
int CChangeComTypeConfig::GetComParms(int srcType, int dstType, CGJ_SimParmList& mappings) const {
  int found = 0;
  for (const auto& s : Sources) {
    if (s->ComType != srcType) continue;
    found = 1;
    for (const auto& t : s->Targets) {
      if (t->ComType != dstType || t->Parms->ComParms.empty()) continue;
      // Only the first ChangeComParm of a target is used. The break below also ends the search at
      // the first fitting target that has one.
      const CGJ_ComParmInfo& rule = *t->Parms->ComParms.front();
      if (!rule.Parms.empty()) {
        mappings.clear();
        for (const CGJ_SimParmInfo& m : rule.Parms) mappings.push_back(&m);
      }
      break;
    }
  }
  return found;
}

// Gives 0 only for an unknown source type; otherwise newVectorId is set, by a rule or by the
// number scheme. Within a target the first matching rule wins, but the target loop runs on, so a
// later target of the same type can replace the result.
int CChangeComTypeConfig::MapVector(int srcType, int dstType, int vectorId, int& newVectorId,
                                    CGJ_SimParmList* mappings, int runType) const {
  const CChangeComTypeInfo* s = FindSource(srcType);
  if (!s) return 0;
  bool matched = false;
  for (const auto& t : s->Targets) {
    if (t->ComType != dstType) continue;
    for (const auto& rule : t->Parms->VectorParms) {
      if (!VectorRuleMatches(*rule, vectorId, runType)) continue;
      matched = true;
      newVectorId = rule->ToVectorid;
      if (mappings) {
        mappings->clear();
        for (const CGJ_SimParmInfo& m : rule->Parms) mappings->push_back(&m);
      }
      break;
    }
  }
  // Without a rule the graph keeps its offset within the type's hundred: from type 201 to 203,
  // graph 20105 becomes 20105 - 20100 + 20300 = 20305. The mappings are not touched on this path.
  if (!matched) {
    // The graph of the same number under the target type; none (0) when a
    // type or graph number of the file is too large for that number.
    const long long same = static_cast<long long>(vectorId) - srcType * 100LL + dstType * 100LL;
    newVectorId = same >= INT_MIN && same <= INT_MAX ? static_cast<int>(same) : 0;
  }
  return 1;
}

int CChangeComTypeConfig::GetVectorMapping(int srcType, int dstType, int vectorId, int& newVectorId,
                                           CGJ_SimParmList& mappings) const {
  return MapVector(srcType, dstType, vectorId, newVectorId, &mappings, runType_);
}

int CChangeComTypeConfig::GetVectorMappingOfRunType(int srcType, int dstType, int vectorId, int& newVectorId,
                                                    int runType) const {
  // No mapping list is wanted here, only the number, and the caller's run type takes the place of
  // the stored one.
  return MapVector(srcType, dstType, vectorId, newVectorId, nullptr, runType);
}

// Types outside kStrict allow every graph. For a strict type, some target must have a rule for
// this graph that fits the run type; a strict type with no entry in Sources is allowed as well.
int CChangeComTypeConfig::IsVectorAllowed(int srcType, int vectorId) const {
  static constexpr int kStrict[] = {201, 203, 503, 504, 512};
  bool strict = false;
  for (int t : kStrict) strict = strict || t == srcType;
  if (!strict) return 1;
  for (const auto& s : Sources) {
    if (s->ComType != srcType) continue;
    bool any = false;
    for (const auto& t : s->Targets)
      for (const auto& rule : t->Parms->VectorParms) any = any || VectorRuleMatches(*rule, vectorId, runType_);
    if (!any) return 0;
  }
  return 1;
}

// The stored rows are deleted before the defaults are set, and a failed delete stops before that.
// When the second step fails, the old rows are already gone. Only a return of exactly 1 from
// OnSetDefaultQD counts as success.
int CChangeComTypeConfig::ResetComQDDE(int comId, int comType, const CString& listText) const {
  if (!CAccessProject_ComponentQDDETable().Delete_QDDEDataSet(comId)) return 0;
  const int floor = CSLComponentManager::Instance()->GetCurFloorID();
  return CGJ_UIControl::Instance()->OnSetDefaultQD(comId, comType, floor, 1, listText) == 1 ? 1 : 0;
}
