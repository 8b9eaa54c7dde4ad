/*
 * Turns a byte buffer into display text by trying the readings in turn: data set, then UTF-8 text,
 * then a size note. The data set comes first because its bytes could also pass as text.
 */
#include "suite/qzgrid/BlobText.h"

#include <string_view>

#include "platform/text/encoding.h"

namespace qzgrid {
namespace {

// The pair a characteristics row shows: its name and value fields when it
// has them, else its first two fields.
CString RowPair(const CQZ_StorageDataSet& set, int row) {
  int name = set.FindField(L"m_parmname");
  int value = set.FindField(L"m_parmvalue");
  // Both named fields must exist, otherwise the first two columns stand in. A set with a single
  // field gets value = -1 and shows that field without a colon.
  if (name < 0 || value < 0) {
    name = 0;
    value = set.GetFieldCount() > 1 ? 1 : -1;
  }
  CString pair = set.GetAsString(name, row);
  if (value >= 0) pair += L":" + set.GetAsString(value, row);
  return pair;
}

bool IsPlainText(const std::wstring& text) {
  // Line breaks count as control characters here, so multi-line text is shown as a size. U+FFFD is
  // the replacement character that marks bytes which did not decode.
  for (wchar_t c : text)
    if ((c < 0x20 && c != L'\t') || c == 0xFFFD) return false;
  return true;
}

}  // namespace

CString BlobDisplayText(const NBlob& bytes) {
  if (bytes.empty()) return CString();
  CQZ_StorageDataSet set;
  if (set.Buffer2DataSet(bytes)) {
    CString text;
    for (int r = 1; r <= set.GetRowCount(); ++r) {
      if (r > 1) text += L"；";
      text += RowPair(set, r);
    }
    return text;
  }
  const std::wstring text =
      qzplat::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (IsPlainText(text)) return CString(text);
  CString size;
  size.Format(L"[%d 字节]", static_cast<int>(bytes.size()));
  return size;
}

}  // namespace qzgrid
