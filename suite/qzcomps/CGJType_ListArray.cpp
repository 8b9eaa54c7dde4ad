#include "suite/qzcomps/CGJType_ListArray.h"

#include <map>

namespace {

const std::map<int, const wchar_t*>& Names() {
  static const std::map<int, const wchar_t*> names{
      {100, L"梁"},       {101, L"框架梁"},   {102, L"次梁"},     {103, L"屋面框架梁"}, {104, L"基础梁"},
      {111, L"连梁"},     {112, L"暗梁"},     {113, L"圈梁"},     {114, L"过梁"},       {200, L"柱"},
      {201, L"框架柱"},   {202, L"构造柱"},   {203, L"暗柱"},     {204, L"端柱"},       {205, L"柱帽"},
      {300, L"墙"},       {301, L"砼外墙"},   {302, L"砼外墙"},   {303, L"砼内墙"},     {304, L"砌体外墙"},
      {305, L"砌体内墙"}, {306, L"填充墙"},   {307, L"虚墙"},     {309, L"玻璃幕墙"},   {400, L"板"},
      {401, L"现浇板"},   {402, L"预制板"},   {500, L"基础"},     {501, L"独立基础"},   {502, L"条形基础"},
      {504, L"柱墩"},     {505, L"桩承台"},   {506, L"桩"},       {507, L"满堂基础"},   {600, L"门窗洞"},
      {601, L"门"},       {602, L"窗"},       {603, L"墙洞"},     {604, L"门联窗"},     {605, L"壁龛"},
      {700, L"装饰"},     {701, L"房间"},     {702, L"楼地面"},   {703, L"墙面装饰"},   {704, L"保温层"},
      {900, L"零星构件"}, {901, L"阳台"},
  };
  return names;
}

}  // namespace

CString CGJType_ListArray::GetComTypeName(int comType) {
  const auto it = Names().find(comType);
  return it == Names().end() ? CString() : CString(it->second);
}
