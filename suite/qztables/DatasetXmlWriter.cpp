// SaveDataSetXMLBuf_NoDelete: the set as XML text (see dataset_xml_format.h).
#include <string>

#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/Base64.h"
#include "suite/qztables/CellValue.h"
#include "suite/qztables/DatasetXmlFormat.h"

namespace {

using namespace qztables::xmlform;

// Widens byte by byte, so s must be plain ASCII, as Base64 output is.
void AppendAscii(std::wstring& out, std::string_view s) { out.append(s.begin(), s.end()); }

// In text a<b"c becomes a&lt;b"c, in an attribute a&lt;b&quot;c. A raw carriage return would be
// read back as a line feed by an XML parser, and raw tabs and line feeds in an attribute as
// spaces, hence the numeric references.
void AppendEscaped(std::wstring& out, std::wstring_view s, bool attribute) {
  for (wchar_t c : s) {
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      case L'\r': out += L"&#13;"; break;
      case L'"': out += attribute ? L"&quot;" : L"\""; break;
      case L'\t': out += attribute ? L"&#9;" : L"\t"; break;
      case L'\n': out += attribute ? L"&#10;" : L"\n"; break;
      default: out += c; break;
    }
  }
}

void AppendCell(std::wstring& out, const NDataValue& v) {
  switch (v.kind) {
    // Null gets its own marker because an empty text is written as <V></V>, and the two must stay
    // distinct.
    case NDataValue::Kind::Null: out += L"<V null=\"1\"/>"; return;
    case NDataValue::Kind::Int: out += L"<V>" + qztables::FormatInt(v.i) + L"</V>"; return;
    case NDataValue::Kind::Float: out += L"<V>" + qztables::FormatDouble(v.d) + L"</V>"; return;
    case NDataValue::Kind::Blob:
      out += L"<V>";
      AppendAscii(out, qztables::Base64Encode(v.blob.data(), v.blob.size()));
      out += L"</V>";
      return;
    case NDataValue::Kind::Text: break;
  }
  // A text that CanCarry rejects goes out in the EncodeCodeUnits form, and the enc attribute marks
  // it as such.
  if (CanCarry(v.text.str())) {
    out += L"<V>";
    AppendEscaped(out, v.text.str(), false);
  } else {
    out += L"<V enc=\"u32\">";
    AppendAscii(out, EncodeCodeUnits(v.text.str()));
  }
  out += L"</V>";
}

}  // namespace

// Cells carry no field name, so their order within a row must match the Fields list. Only primary_
// is written: rows hidden by a filter, deleted rows and row states are not in the text.
CString NDataModelDataSet::SaveDataSetXMLBuf_NoDelete() const {
  std::wstring out = L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DataSet version=\"1\">\n<Fields>\n";
  for (const NDataField& f : fields_) {
    const std::wstring& name = f.GetFieldName().str();
    if (CanCarry(name)) {
      out += L"<Field name=\"";
      AppendEscaped(out, name, true);
    } else {
      out += L"<Field name64=\"";
      AppendAscii(out, EncodeCodeUnits(name));
    }
    // The leading quote closes whichever name attribute was opened above. The type goes out as its
    // enum number, so a text field gives type="15" and renumbering NFieldType would change the
    // format.
    out += L"\" type=\"" + std::to_wstring(static_cast<int>(f.GetFieldType())) + L"\"";
    if (f.IsKey()) out += L" key=\"1\"";
    out += L"/>\n";
  }
  out += L"</Fields>\n<Rows>\n";
  for (const auto& rec : primary_.rows) {
    out += L"<Row>";
    for (const NDataValue& v : rec->values) AppendCell(out, v);
    out += L"</Row>\n";
  }
  out += L"</Rows>\n</DataSet>\n";
  return CString(std::move(out));
}
