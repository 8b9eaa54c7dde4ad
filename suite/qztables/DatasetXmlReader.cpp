// LoadDataSetXMLBuf: a strict reader of the XML form (see dataset_xml_format.h).
// DTDs and entities are refused outright, so no entity is ever expanded.
#include <expat.h>

#include <charconv>
#include <cstring>
#include <string>

#include "platform/text/encoding.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/Base64.h"
#include "suite/qztables/CellValue.h"
#include "suite/qztables/DatasetXmlFormat.h"

namespace {

using namespace qztables::xmlform;

// Expat passes names and values alternately, ended by a null pointer, hence the step of 2. The
// returned text belongs to expat and is good only during the callback.
const char* Attr(const XML_Char** attrs, const char* name) {
  for (int i = 0; attrs[i]; i += 2)
    if (std::strcmp(attrs[i], name) == 0) return attrs[i + 1];
  return nullptr;
}

bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = first + s.size();
  const auto r = std::from_chars(first, last, out);
  // The number must use up the whole text. from_chars skips no spaces and takes no plus sign, so
  // "-7" reads while " 7", "+7" and "7x" are refused, as is a value beyond 64 bits.
  return r.ec == std::errc() && r.ptr == last;
}

bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = first + s.size();
  const auto r = std::from_chars(first, last, out);
  return r.ec == std::errc() && r.ptr == last;
}

// A state machine driven by expat: the static callbacks forward to Start, End and Text, and where_
// names the innermost open element, which decides what may come next. Cells gather in row_, and
// finished rows go into the set. Fields and rows are written as they are read, so after a failure
// the set holds a part of the text and must be thrown away. One loader reads one text.
class XmlLoader {
 public:
  explicit XmlLoader(NDataModelDataSet& into) : set_(into) {}

  bool Parse(const std::string& utf8) {
    XML_Parser p = XML_ParserCreate("UTF-8");
    if (!p) return Fail("the XML parser could not be created");
    // Fail stops the parser through this member, so it is set before any callback can run, and
    // cleared again once the parser is freed.
    parser_ = p;
    XML_SetUserData(p, this);
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetElementHandler(p, &XmlLoader::OnStart, &XmlLoader::OnEnd);
    XML_SetCharacterDataHandler(p, &XmlLoader::OnText);
    XML_SetStartDoctypeDeclHandler(p, &XmlLoader::OnDoctype);
    XML_SetEntityDeclHandler(p, &XmlLoader::OnEntityDecl);
    XML_SetExternalEntityRefHandler(p, &XmlLoader::OnExternalEntity);
    XML_SetSkippedEntityHandler(p, &XmlLoader::OnSkippedEntity);
    // The whole text goes in as one final piece; the int length relies on the caller having
    // bounded the size.
    const XML_Status status = XML_Parse(p, utf8.data(), static_cast<int>(utf8.size()), XML_TRUE);
    // A stop from a callback also makes XML_Parse report an error. The callback's own message is
    // then already in error_ and is kept.
    if (status != XML_STATUS_OK && error_.empty()) {
      error_ = std::string("malformed XML: ") + XML_ErrorString(XML_GetErrorCode(p)) + " at line " +
               std::to_string(XML_GetCurrentLineNumber(p));
    }
    XML_ParserFree(p);
    parser_ = nullptr;
    if (error_.empty() && !done_) error_ = "the XML text holds no data set";
    return error_.empty();
  }

  const std::string& error() const { return error_; }

 private:
  enum class Where { Document, Root, Fields, Field, Rows, Row, Value };

  bool Fail(std::string why) {
    // The first reason wins. Expat may still deliver a callback after the stop, such as the end of
    // an empty element, which is why Start, End and Text return at once when error_ is set.
    if (error_.empty()) error_ = std::move(why);
    if (parser_) XML_StopParser(parser_, XML_FALSE);
    return false;
  }

  static XmlLoader& Self(void* user) { return *static_cast<XmlLoader*>(user); }

  static void XMLCALL OnDoctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Self(user).Fail("a DOCTYPE is not accepted in a data-set text");
  }
  static void XMLCALL OnEntityDecl(void* user, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                   const XML_Char*, const XML_Char*, const XML_Char*) {
    Self(user).Fail("an entity declaration is not accepted in a data-set text");
  }
  static int XMLCALL OnExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                                      const XML_Char*) {
    // Expat passes the parser here instead of the loader, so no message is set; the error return
    // ends the parse and Parse supplies the text.
    return XML_STATUS_ERROR;
  }
  static void XMLCALL OnSkippedEntity(void* user, const XML_Char*, int) {
    Self(user).Fail("an entity reference is not accepted in a data-set text");
  }
  static void XMLCALL OnStart(void* user, const XML_Char* name, const XML_Char** attrs) {
    Self(user).Start(name, attrs);
  }
  static void XMLCALL OnEnd(void* user, const XML_Char*) { Self(user).End(); }
  static void XMLCALL OnText(void* user, const XML_Char* s, int len) { Self(user).Text(s, len); }

  void Start(std::string_view name, const XML_Char** attrs) {
    if (!error_.empty()) return;
    // Counted up here and down in End, so depth_ is the number of open elements, the root
    // included.
    if (++depth_ > NDataModelDataSet::kMaxXmlDepth) { Fail("the XML text is nested too deeply"); return; }
    switch (where_) {
      case Where::Document: {
        const char* version = Attr(attrs, "version");
        if (name != kRoot || done_) { Fail("the XML text is not a data set"); return; }
        if (!version || kVersion != version) { Fail("unsupported data-set version"); return; }
        where_ = Where::Root;
        return;
      }
      case Where::Root:
        if (name == kFields && !sawFields_) { sawFields_ = true; where_ = Where::Fields; return; }
        // Rows must follow Fields because cells are read by field type; each of the two may appear
        // once.
        if (name == kRows && sawFields_ && !sawRows_) { sawRows_ = true; where_ = Where::Rows; return; }
        break;
      case Where::Fields:
        if (name == kField) { StartField(attrs); return; }
        break;
      case Where::Rows:
        if (name == kRow) { row_.clear(); where_ = Where::Row; return; }
        break;
      case Where::Row:
        if (name == kValue) { StartValue(attrs); return; }
        break;
      case Where::Field:
      case Where::Value:
        break;
    }
    // Every accepted element has returned by now; those arriving here do not belong at this place,
    // including any child of a Field or a V.
    Fail("unexpected element <" + std::string(name) + ">");
  }

  void StartField(const XML_Char** attrs) {
    const char* name = Attr(attrs, "name");
    const char* name64 = Attr(attrs, "name64");
    const char* type = Attr(attrs, "type");
    const char* key = Attr(attrs, "key");
    std::wstring fieldName;
    // Exactly one of name and name64 must be present; both together are refused like neither.
    if (name && !name64) fieldName = qzplat::Utf8ToWide(name);
    else if (name64 && !name) {
      if (!DecodeCodeUnits(name64, fieldName)) { Fail("a field name is not valid base64"); return; }
    } else {
      Fail("a field has no name");
      return;
    }
    long long code = 0;
    if (!type || !ParseInt(type, code) || !qztables::IsKnownFieldType(static_cast<int>(code))) {
      Fail("field \"" + qzplat::WideToUtf8(fieldName) + "\" has an unknown type");
      return;
    }
    if (key && std::strcmp(key, "0") != 0 && std::strcmp(key, "1") != 0) { Fail("a field's key flag is not 0 or 1"); return; }
    // Fields are added in the order of the text, and that order is what ties the cells of a row to
    // them.
    if (!set_.AddField(CString(fieldName), static_cast<NFieldType>(code), key && *key == '1')) {
      Fail("field \"" + qzplat::WideToUtf8(fieldName) + "\" is empty or appears twice");
      return;
    }
    where_ = Where::Field;
  }

  void StartValue(const XML_Char** attrs) {
    // The number of cells read so far is the index of the next cell's field, so this bound must
    // hold before GetField is called with it below.
    if (static_cast<int>(row_.size()) >= set_.GetFieldCount()) { Fail("a row has more cells than fields"); return; }
    const char* null = Attr(attrs, "null");
    const char* enc = Attr(attrs, "enc");
    cellNull_ = null && std::strcmp(null, "1") == 0;
    cellU32_ = false;
    if (null && !cellNull_ && std::strcmp(null, "0") != 0) { Fail("a cell's null flag is not 0 or 1"); return; }
    if (enc) {
      const NFieldType type = set_.GetField(static_cast<int>(row_.size()))->GetFieldType();
      // The encoding mark is accepted only on a non-null cell of a text field.
      if (std::strcmp(enc, "u32") != 0 || type != ftString || cellNull_) { Fail("a cell has an unknown encoding"); return; }
      cellU32_ = true;
    }
    // Expat may deliver one cell's characters in several pieces, so they are collected from empty
    // and read only in EndValue.
    text_.clear();
    where_ = Where::Value;
  }

  void End() {
    if (!error_.empty()) return;
    --depth_;
    // Expat has already matched the closing tag with its opening one, so where_ alone tells which
    // element ends.
    switch (where_) {
      case Where::Field: where_ = Where::Fields; return;
      case Where::Value: EndValue(); where_ = Where::Row; return;
      case Where::Row: EndRow(); where_ = Where::Rows; return;
      case Where::Fields:
      case Where::Rows: where_ = Where::Root; return;
      case Where::Root:
        // This also proves that Fields was present, since Rows is not accepted without it.
        if (!sawRows_) { Fail("the data set has no rows element"); return; }
        where_ = Where::Document;
        done_ = true;
        return;
      case Where::Document: return;
    }
  }

  void EndValue() {
    // With one cell already in row_, this is the cell of field 1. The push at the end moves the
    // row on to the next field.
    const int field = static_cast<int>(row_.size());
    const NDataField& f = *set_.GetField(field);
    NDataValue v;
    if (cellNull_) {
      // Even a space counts as text here, unlike between elements.
      if (!text_.empty()) { Fail("a null cell holds text"); return; }
      row_.push_back(std::move(v));
      return;
    }
    bool ok = true;
    switch (f.GetFieldType()) {
      // An empty number cell fails, since ParseInt and ParseDouble refuse an empty text; an empty
      // text cell is a valid empty text.
      case ftInteger: v.kind = NDataValue::Kind::Int; ok = ParseInt(text_, v.i); break;
      case ftFloat: v.kind = NDataValue::Kind::Float; ok = ParseDouble(text_, v.d); break;
      case ftBlob: v.kind = NDataValue::Kind::Blob; ok = qztables::Base64Decode(text_, v.blob); break;
      case ftString:
        v.kind = NDataValue::Kind::Text;
        if (cellU32_) ok = DecodeCodeUnits(text_, v.text.str());
        else v.text = CString(qzplat::Utf8ToWide(text_));
        break;
    }
    if (!ok) {
      Fail("a cell of field \"" + f.GetFieldName().ToUtf8() + "\" does not read as its type");
      return;
    }
    row_.push_back(std::move(v));
  }

  void EndRow() {
    if (static_cast<int>(row_.size()) != set_.GetFieldCount()) { Fail("a row has fewer cells than fields"); return; }
    auto* rec = new NDataModelRecord;
    rec->values = std::move(row_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    row_.clear();
    auto& buf = set_.GetBuffer(NDataModelDataSet::ePrimary);
    // The buffer owns rec from this call on.
    buf.InsertBuff(buf.GetRowCount(), rec);
    // InsertBuff marks a NotModified record as new, so the status is set after it, on the row just
    // appended. Set earlier it would be lost, and a later Save would insert the loaded rows again.
    buf.rows.back()->status = NRowStatus::NotModified;
  }

  void Text(const XML_Char* s, int len) {
    if (!error_.empty()) return;
    if (where_ == Where::Value) {
      text_.append(s, static_cast<std::size_t>(len));
      return;
    }
    // Spaces and line breaks between elements are layout and pass; anything else there refuses the
    // text.
    for (int i = 0; i < len; ++i)
      if (s[i] != ' ' && s[i] != '\t' && s[i] != '\n' && s[i] != '\r') {
        Fail("text outside a cell");
        return;
      }
  }

  NDataModelDataSet& set_;
  XML_Parser parser_ = nullptr;
  std::string error_;
  int depth_ = 0;
  Where where_ = Where::Document;
  bool sawFields_ = false, sawRows_ = false, done_ = false;
  // The cells of the open row so far; its size doubles as the index of the current field.
  std::vector<NDataValue> row_;
  bool cellNull_ = false, cellU32_ = false;
  std::string text_;
};

}  // namespace

bool NDataModelDataSet::LoadDataSetXMLBuf(const wchar_t* xml, int /*flag*/) {
  // Comes before all checks, so a refused text does not leave the set as it was.
  Reset();
  SetLastError(CString());
  const std::size_t length = xml ? std::wcslen(xml) : 0;
  if (length == 0) {
    SetLastError(CString(L"the XML text is empty"));
    return false;
  }
  // Bounding the character count first avoids converting a huge text. The bytes are bounded again
  // after conversion because UTF-8 can be longer: a character such as 首 takes three bytes.
  if (length > kMaxXmlBytes) {
    SetLastError(CString(L"the XML text is larger than the data-set bound"));
    return false;
  }
  const std::string utf8 = qzplat::WideToUtf8(std::wstring_view(xml, length));
  if (utf8.size() > kMaxXmlBytes) {
    SetLastError(CString(L"the XML text is larger than the data-set bound"));
    return false;
  }
  // Parsing into a separate set keeps a half-read text out of this one. Only a complete result
  // goes on to LoadRowsFrom, which matches fields by name, converts cells where the types differ
  // and empties the temporary set.
  NDataModelDataSet loaded;
  XmlLoader loader(loaded);
  if (!loader.Parse(utf8)) {
    SetLastError(CString(loader.error()));
    return false;
  }
  LoadRowsFrom(loaded);
  return true;
}
