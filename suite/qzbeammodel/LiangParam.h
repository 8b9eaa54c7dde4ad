// The names of a beam's parameters and of its spans' fields: the beam's
// own attributes (CComponentsContainer::GetComAttribute) and the fields a
// span keeps (CQzAcLiangKua::GetValue).
#pragma once

namespace GjParam {

struct LiangParam {
  static constexpr const wchar_t* strkj = L"kj";        // stirrups of the whole beam
  static constexpr const wchar_t* strstcj = L"stcj";    // top through bars
  static constexpr const wchar_t* strxbtcj = L"xbtcj";  // bottom through bars
  static constexpr const wchar_t* strcmyj = L"cmyj";    // side bars (腰筋)
};

}  // namespace GjParam

using LiangParam = GjParam::LiangParam;

// The fields of a beam's span table.
class CQZLiangInputDataSet {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* kj = L"kj";            // stirrups
    static constexpr const wchar_t* sbzzzgj = L"sbzzzgj";  // top bars at the left support
    static constexpr const wchar_t* sbkzgj = L"sbkzgj";    // top bars at mid-span
    static constexpr const wchar_t* sbyzzgj = L"sbyzzgj";  // top bars at the right support
    static constexpr const wchar_t* xbgj = L"xbgj";        // bottom bars
    static constexpr const wchar_t* cmyj = L"cmyj";        // side bars
    static constexpr const wchar_t* cljj = L"cljj";        // additional stirrups
  };
};
