// The other-items editor's workbook export, without its windows: the
// export set built from the editor's rows of the chosen floors, and the
// export itself with its failure paths. The editor's handler asks for the
// floors, calls ExportEditOtherItemRows and shows its floor again.
#pragma once
#include <memory>

#include "platform/collections/afxtempl.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace reports {

// A new set with the export's fields (those of the other-items table, plus
// any the editor's set has beyond them), holding the rows of rows whose
// floorid is among floors, in the set's order: every field copied as text
// by name, calitemname mapped by GetCalcItemName, itemcharacter "项目特征".
// Rows hidden by a filter are read too.
std::unique_ptr<NDataModelDataSet> BuildOtherItemExportSet(NDataModelDataSet& rows, const CUIntArray& floors);

// Writes the workbook of the chosen floors' rows in the layout of the
// project's bill mode. The editor's filter is restored before it returns,
// and whatever fails (the application does not start, an automation call
// fails, the suite throws) ends in a message to the user, never in an
// exception. True when the workbook was filled.
bool ExportEditOtherItemRows(NDataModelDataSet& rows, const CUIntArray& floors);

}  // namespace reports
