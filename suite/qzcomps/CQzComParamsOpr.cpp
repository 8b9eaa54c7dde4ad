/*
 * Looks a parameter name up in a fixed table of name and pattern pairs, from the first pair to the
 * last.
 */
#include "suite/qzcomps/CQzComParamsOpr.h"

namespace {

struct PatternOf {
  const wchar_t* parm;
  const wchar_t* pattern;
};

constexpr PatternOf kPatterns[] = {
    {L"jbzj", L"($zongjin$)"},  {L"bhzj", L"($zongjin$)"},  {L"hbzj", L"($zongjin$)"},
    {L"sbtcj", L"($zongjin$)"}, {L"xbtcj", L"($zongjin$)"}, {L"zj", L"($zongjin$)"},
    {L"cmgj", L"($zongjin$)"},  {L"azzj", L"($zongjin$)"},  {L"gj", L"($gujin$)"},
    {L"lzgj", L"($gujin$)"},    {L"sbgj", L"($fenbujin$)"}, {L"dbgj", L"($fenbujin$)"},
    {L"spfbj", L"($fenbujin$)"}, {L"szfbj", L"($fenbujin$)"}, {L"lj", L"($fenbujin$)"},
};

}  // namespace

CString CQzComParamsOpr::GetCheckReg(int /*comType*/, const CString& parmname, const CString& /*subComType*/) {
  // Whole names are compared, so "zj" does not match "jbzj". Supporting another rebar parameter
  // takes only a new pair in the table.
  for (const PatternOf& p : kPatterns)
    if (parmname.CompareNoCase(p.parm) == 0) return p.pattern;
  return CString();
}
