// "GridReport": the suite's report of the other-items grid, which the
// editor's "打印报表" starts after it saved. The host has no report
// designer; its stand-in prints the report's content as plain text: the
// project's other-items rows as they are stored, floor by floor in the
// floors' order (rows of a floor the project does not know come last), each
// floor's rows by their order in the floor.
#pragma once
#include <string>

class NDataModelDataSet;

namespace qzhost {

// rows: the other-items table; floors: the floor table ordered by show id
// (fields id, lcmc), or null.
std::wstring GridReportText(const NDataModelDataSet& rows, const NDataModelDataSet* floors);

}  // namespace qzhost
