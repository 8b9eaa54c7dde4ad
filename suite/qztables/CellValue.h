// Reading and writing one cell by its field's type: the text and number
// rules every access path of a data set shares.
#pragma once
#include <string>

#include "suite/qztables/NDataModelDataSet.h"

namespace qztables {

bool IsKnownFieldType(int code);
// The value kind a cell of this field type holds when it is not null.
NDataValue::Kind KindOf(NFieldType type);
// A fresh row's cell: 0 for int and double fields, null otherwise.
NDataValue DefaultValue(NFieldType type);
void MakeNull(NDataValue& v);
// True when the value is null or of the kind the field holds.
bool FitsField(const NDataValue& v, NFieldType type);

// "%d" for ints; for doubles the shortest text that reads back to the same
// double, in plain decimals from 1e-5 to 1e16 and exponent form beyond.
std::wstring FormatInt(long long v);
std::wstring FormatDouble(double v);

CString ToText(const NDataValue& v);
long long ToInt64(const NDataValue& v);
int ToInt(const NDataValue& v);  // saturates at the int range
double ToDouble(const NDataValue& v);
// UTF-8 bytes of a text, the bytes of a BLOB; false for numbers.
bool ToBytes(const NDataValue& v, NBlob& out);

// Writes text into a cell of the given type: _wtoi64 / _wtof for numbers
// ("" makes them null), UTF-8 bytes for BLOBs.
void SetFromText(NDataValue& v, NFieldType type, const wchar_t* text);
// Numbers into a cell: a text field takes their text, a BLOB its UTF-8 bytes.
void SetFromInt(NDataValue& v, NFieldType type, long long value);
void SetFromDouble(NDataValue& v, NFieldType type, double value);
// A value of one field type converted to another through its text form.
NDataValue Convert(const NDataValue& v, NFieldType to);

// Three-way compare of two cells of one field, by the sort rules.
int CompareCells(const NDataValue& a, const NDataValue& b, NFieldType type);

}  // namespace qztables
