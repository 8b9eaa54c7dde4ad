// Conversions between the drawing layer's int arrays and the class
// library's unsigned arrays, element by element in order.
#pragma once
#include "platform/collections/acarray.h"
#include "platform/collections/afxtempl.h"

namespace QzFun {

// out emptied first; negative values wrap as the class library's casts do.
void AcGeIntArrayToUint(const AcArray<int>& in, CUIntArray& out);
void UIntToAcGeIntArray(const CUIntArray& in, AcArray<int>& out);

}  // namespace QzFun
