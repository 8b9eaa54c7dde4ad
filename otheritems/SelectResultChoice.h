// The choice of the result chooser (dialog 243): which measure the user
// took, with the text of its edit as the user left it.
#pragma once
#include "platform/text/cstring.h"

namespace otheritems {

enum class ResultKind { None = 0, Length = 1, Area = 2, Volume = 3 };

struct ResultChoice {
  ResultKind kind = ResultKind::None;
  CString value;
};

// Length wins over area, area over volume, as the radio buttons are read.
ResultChoice ChooseResult(bool length, bool area, bool volume, const CString& lengthText, const CString& areaText,
                          const CString& volumeText);

inline constexpr const wchar_t* kChooseOneText = L"请选择你想要的一项";

}  // namespace otheritems
