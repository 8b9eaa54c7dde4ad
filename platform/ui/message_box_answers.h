// The buttons of a message box of given flags, and their names as a user
// types them ("ok", "cancel", "yes", "no", "abort", "retry", "ignore").
#pragma once
#include <string>
#include <vector>

#include "platform/win/windef.h"

namespace qzplat {

std::vector<int> MessageBoxAnswers(UINT flags);
bool IsMessageBoxAnswer(UINT flags, int answer);
std::wstring AnswerName(int answer);
// The answer a word names (a name or its number), 0 for none.
int ParseAnswer(const std::wstring& word);

}  // namespace qzplat
