// Grids count their rows from 0 below the header, data sets from 1: grid
// row r shows data-set row r + 1. Every crossing between the two goes
// through these, so the offset lives in one place.
#pragma once

namespace otheritems {

constexpr int DataRowOfGridRow(int gridRow) { return gridRow + 1; }
constexpr int GridRowOfDataRow(int dataRow) { return dataRow - 1; }

}  // namespace otheritems
