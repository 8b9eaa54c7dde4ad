/*
 * Turns layout text into a list of grid columns in one streaming expat parse. The handlers share a
 * ParseState, reached through the parser's user data: the start and end handlers keep the depth
 * and the header flag that decide which Section elements count, and the columns gather there. A
 * handler that objects stores a reason and stops the parser. The caller's layout is filled only
 * once the whole text has parsed, so a failure never hands out half a layout.
 */
#include "suite/qzgrid/GridLayout.h"

#include <expat.h>

#include <memory>
#include <string>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"

namespace qzgrid {
namespace {

struct ParseState {
  XML_Parser parser = nullptr;
  GridLayout layout;
  int depth = 0;
  bool sawRoot = false;
  bool inHeader = false;
  int headerDepth = 0;
  CString refusal;  // set when a handler stops the parse
};

// The first reason is kept, because expat may still deliver a callback after a stop, such as the
// end of an empty element. XML_FALSE makes the stop final rather than resumable.
void Refuse(ParseState& st, const wchar_t* why) {
  if (st.refusal.IsEmpty()) st.refusal = why;
  XML_StopParser(st.parser, XML_FALSE);
}

// Expat passes names and values in turn, ended by a null. An absent attribute reads the same as an
// empty one; HasAttr tells them apart.
CString Attr(const XML_Char** attrs, const char* name) {
  for (int i = 0; attrs[i] && attrs[i + 1]; i += 2) {
    if (std::string(attrs[i]) == name) return CString(qzplat::Utf8ToWide(attrs[i + 1]));
  }
  return CString();
}

bool HasAttr(const XML_Char** attrs, const char* name) {
  for (int i = 0; attrs[i] && attrs[i + 1]; i += 2) {
    if (std::string(attrs[i]) == name) return true;
  }
  return false;
}

CellAlign ParseAlign(const CString& text) {
  if (text.CompareNoCase(L"center") == 0 || text.CompareNoCase(L"centre") == 0) return CellAlign::Center;
  if (text.CompareNoCase(L"right") == 0) return CellAlign::Right;
  return CellAlign::Left;
}

void AddSection(ParseState& st, const XML_Char** attrs) {
  if (static_cast<int>(st.layout.columns.size()) >= kMaxLayoutColumns) {
    Refuse(st, L"the layout has too many columns");
    return;
  }
  GridColumnLayout col;
  col.caption = Attr(attrs, "Caption");
  col.fieldName = Attr(attrs, "ColumnName");
  if (col.caption.IsEmpty() && col.fieldName.IsEmpty()) {
    Refuse(st, L"a Section needs a Caption or a ColumnName");
    return;
  }
  // A Section with only a ColumnName is found by that name, and its title falls back to it as
  // well.
  if (col.caption.IsEmpty()) col.caption = col.fieldName;
  if (col.fieldName.IsEmpty()) col.fieldName = col.caption;
  // An explicit empty Title stays empty and gives a blank header.
  col.title = HasAttr(attrs, "Title") ? Attr(attrs, "Title") : col.caption;
  if (HasAttr(attrs, "Width")) {
    const int w = _wtoi(Attr(attrs, "Width"));
    // A negative width becomes the default and a huge one is capped: -5 gives 100, 20000 gives
    // 10000, and 0 stays 0.
    col.width = w < 0 ? 100 : (w > 10000 ? 10000 : w);
  }
  col.align = ParseAlign(Attr(attrs, "Alignment"));
  // Only "0" locks a column, so an absent Enable leaves it editable; a button needs an explicit
  // "1".
  col.editable = Attr(attrs, "Enable").Trim() != L"0";
  col.hasButton = Attr(attrs, "Button").Trim() == L"1";
  st.layout.columns.push_back(std::move(col));
}

void XMLCALL OnStart(void* user, const XML_Char* name, const XML_Char** attrs) {
  auto& st = *static_cast<ParseState*>(user);
  // The root counts as depth 1, and OnEnd takes each level off again.
  if (++st.depth > kMaxLayoutDepth) {
    Refuse(st, L"the layout is nested too deeply");
    return;
  }
  const std::string element(name);
  if (st.depth == 1) {
    if (element != "GridSet") Refuse(st, L"the layout's root element is not GridSet");
    st.sawRoot = true;
    return;
  }
  if (st.depth == 2 && element == "GridHeaderFace") {
    st.inHeader = true;
    st.headerDepth = st.depth;
    return;
  }
  if (st.inHeader && st.depth == st.headerDepth + 1 && element == "Section") AddSection(st, attrs);
}

void XMLCALL OnEnd(void* user, const XML_Char*) {
  auto& st = *static_cast<ParseState*>(user);
  // Compared before the decrement, so the flag falls at the header's own end tag and not at that
  // of a Section one level deeper.
  if (st.inHeader && st.depth == st.headerDepth) st.inHeader = false;
  --st.depth;
}

void XMLCALL OnDoctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  Refuse(*static_cast<ParseState*>(user), L"a layout may not carry a DTD");
}

void XMLCALL OnEntityDecl(void* user, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                          const XML_Char*, const XML_Char*, const XML_Char*) {
  Refuse(*static_cast<ParseState*>(user), L"a layout may not declare entities");
}

struct ParserDeleter {
  void operator()(XML_ParserStruct* p) const { XML_ParserFree(p); }
};

bool Fail(CString* error, const CString& why, GridLayout& out) {
  out.columns.clear();
  if (error) *error = why;
  return false;
}

}  // namespace

bool ParseGridLayout(const wchar_t* text, GridLayout& out, CString* error) {
  out.columns.clear();
  if (!text || !*text) return Fail(error, L"the layout text is empty", out);
  const std::string utf8 = qzplat::WideToUtf8(text);
  // The bound counts UTF-8 bytes, not characters, and keeps the size within the int that XML_Parse
  // takes.
  if (utf8.size() > kMaxLayoutBytes) return Fail(error, L"the layout text is too large", out);

  // The text is handed over as UTF-8 whatever its declaration says.
  std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate("UTF-8"));
  if (!parser) return Fail(error, L"no XML parser", out);
  ParseState st;
  st.parser = parser.get();
  XML_SetUserData(parser.get(), &st);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
  XML_SetEntityDeclHandler(parser.get(), OnEntityDecl);
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

  const auto status = XML_Parse(parser.get(), utf8.data(), static_cast<int>(utf8.size()), XML_TRUE);
  // Checked before the status, since a stopped parse also reports an error and expat's general
  // message would hide the handler's reason.
  if (!st.refusal.IsEmpty()) return Fail(error, st.refusal, out);
  if (status != XML_STATUS_OK) {
    CString why;
    why.Format(L"the layout is not well-formed XML (line %d): %s",
               static_cast<int>(XML_GetCurrentLineNumber(parser.get())),
               qzplat::Utf8ToWide(XML_ErrorString(XML_GetErrorCode(parser.get()))).c_str());
    return Fail(error, why, out);
  }
  if (!st.sawRoot) return Fail(error, L"the layout has no GridSet element", out);
  out = std::move(st.layout);
  if (error) error->Empty();
  return true;
}

}  // namespace qzgrid
