#include "suite/qzcomps/CGJType_ListArray.h"

#include <map>

#include "platform/text/crt.h"

namespace {

const std::map<int, const wchar_t*>& Names() {
  static const std::map<int, const wchar_t*> names{
      {100, L"梁"},       {101, L"框架梁"},   {102, L"次梁"},     {103, L"屋面框架梁"}, {104, L"基础梁"},
      {107, L"承台梁"},   {111, L"连梁"},     {112, L"暗梁"},     {113, L"圈梁"},       {114, L"过梁"},
      {200, L"柱"},       {201, L"框架柱"},   {202, L"构造柱"},   {203, L"暗柱"},       {204, L"端柱"},
      {205, L"柱帽"},     {300, L"墙"},       {301, L"砼外墙"},   {302, L"砼外墙"},     {303, L"砼内墙"},
      {304, L"砌体外墙"}, {305, L"砌体内墙"}, {306, L"填充墙"},   {307, L"虚墙"},       {308, L"电梯井壁"},
      {309, L"玻璃幕墙"}, {313, L"砼墙"},     {314, L"砌体墙"},   {400, L"板"},         {401, L"现浇板"},
      {402, L"预制板"},   {408, L"空心楼盖板"}, {500, L"基础"},   {501, L"独立基础"},   {502, L"条形基础"},
      {504, L"柱墩"},     {505, L"桩承台"},   {506, L"桩"},       {507, L"满堂基础"},   {600, L"门窗洞"},
      {601, L"门"},       {602, L"窗"},       {603, L"墙洞"},     {604, L"门联窗"},     {605, L"壁龛"},
      {700, L"装饰"},     {701, L"房间"},     {702, L"楼地面"},   {703, L"墙面装饰"},   {704, L"保温层"},
      {900, L"零星构件"}, {901, L"阳台"},
  };
  return names;
}

bool IsWallGroup(int code) { return code == 313 || code == 314; }

void Add(CStringArray& types, int code) {
  CString text;
  text.Format(L"%d", code);
  types.Add(text);
}

}  // namespace

CGJType_ListArray* CGJType_ListArray::Instance() {
  static CGJType_ListArray list;
  return &list;
}

CString CGJType_ListArray::GetComTypeName(int comType) {
  const auto it = Names().find(comType);
  return it == Names().end() ? CString() : CString(it->second);
}

void CGJType_ListArray::GetAllComTypeArray(CStringArray& types) const {
  types.RemoveAll();
  for (const auto& [code, name] : Names())
    if (!IsWallGroup(code)) Add(types, code);
}

CGJ_GJType_ListArray* CGJ_GJType_ListArray::Instance() {
  static CGJ_GJType_ListArray list;
  return &list;
}

void CGJ_GJType_ListArray::GetAllComTypeArray(CStringArray& types) const {
  types.RemoveAll();
  for (const auto& [code, name] : Names()) {
    const int family = code / 100;
    const bool structural = family == 1 || family == 2 || family == 4 || family == 5;
    const bool wall = code == 300 || IsWallGroup(code);
    const bool opening = code >= 600 && code <= 603;
    if (structural || wall || opening) Add(types, code);
  }
}

CString CGJ_GJType_ListArray::GetComTypeName(int comType) {
  CStringArray types;
  Instance()->GetAllComTypeArray(types);
  for (int i = 0; i < types.GetSize(); ++i)
    if (_wtoi(types[i]) == comType) return CGJType_ListArray::GetComTypeName(comType);
  return CString();
}

CArray<int> CGJ_GJType_ListArray::GroupMembers(int groupType) {
  if (groupType == 313) return {302, 303, 308};
  if (groupType == 314) return {304, 305};
  return {};
}
