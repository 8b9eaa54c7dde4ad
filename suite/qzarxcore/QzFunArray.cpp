/*
 * Copies int arrays to unsigned ones and back by casting, so -1 becomes 4294967295 and returns as
 * -1.
 */
#include "suite/qzarxcore/QzFunArray.h"

namespace QzFun {

void AcGeIntArrayToUint(const AcArray<int>& in, CUIntArray& out) {
  out.RemoveAll();
  for (int i = 0; i < in.length(); ++i) out.Add(static_cast<UINT>(in[i]));
}

void UIntToAcGeIntArray(const CUIntArray& in, AcArray<int>& out) {
  out.removeAll();
  for (int i = 0; i < in.GetSize(); ++i) out.append(static_cast<int>(in[i]));
}

}  // namespace QzFun
