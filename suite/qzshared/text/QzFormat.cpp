#include "suite/qzshared/text/QzFormat.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "suite/qzshared/text/qzcommon_text.h"

namespace QzFormat {

CString ToCStr(double value) {
  if (std::isnan(value)) return L"nan";
  if (std::isinf(value)) return value < 0 ? L"-inf" : L"inf";
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(6) << value;
  CString text = qzcommon::TrimNumberText(CString(out.str().c_str()));
  if (text == L"-0") text = L"0";
  return text;
}

}  // namespace QzFormat
