// Field names of the bill library's item characteristics (项目特征): the
// rows of one bill item share its node code.
#pragma once

class CQDAttTable {
 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";                    // int, the key; also the order
    static constexpr const wchar_t* qdnumber = L"qdnumber";        // the bill item's 9-character node code
    static constexpr const wchar_t* m_parmname = L"m_parmname";    // characteristic, e.g. "土壤类别"
    static constexpr const wchar_t* m_parmvalue = L"m_parmvalue";  // its value
    static constexpr const wchar_t* m_listdata = L"m_listdata";    // the values offered, separated by ";"
  };
};
