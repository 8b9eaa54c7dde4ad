// Field names of the project's bill item characteristics (项目特征): the
// rows of one bill of the project share its bill number.
#pragma once

class CProjectQDXMAttTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";                    // int, the key; also the order
    static constexpr const wchar_t* deid = L"deid";                // the bill number (CProjectQD_ResultTable deid)
    static constexpr const wchar_t* m_parmname = L"m_parmname";    // characteristic, e.g. "土壤类别"
    static constexpr const wchar_t* m_parmvalue = L"m_parmvalue";  // its value in the project
    static constexpr const wchar_t* m_listdata = L"m_listdata";    // the values offered, separated by ";"
  };
};
