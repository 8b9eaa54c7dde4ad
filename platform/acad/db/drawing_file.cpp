#include "platform/acad/db/drawing_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unordered_set>

#include "platform/acad/db/atomic_file.h"
#include "platform/acad/db/crc32.h"
#include "platform/acad/db/database.h"
#include "platform/acad/db/db_object.h"
#include "platform/acad/db/drawing_path.h"
#include "platform/acad/db/block_table.h"
#include "platform/acad/db/dictionary.h"
#include "platform/acad/db/layer_table.h"
#include "platform/acad/db/viewport_table.h"
#include "platform/text/encoding.h"

namespace {

using Kind = AcDbFilerItem::Kind;

// ---- writing ----

void AppendDouble(std::string& out, double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

void AppendHex(std::string& out, Adesk::UInt64 v) { out += qzplat::WideToUtf8(AcDbHandle(v).ascii()); }

void AppendQuoted(std::string& out, const std::wstring& text) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '"';
  // A text ends at its first NUL, as the host's texts do; the reader
  // refuses a NUL, so none is written.
  for (unsigned char c : qzplat::WideToUtf8(text.substr(0, text.find(L'\0')))) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void AppendItems(std::string& out, const AcDbFilerItems& items) {
  static const char kHex[] = "0123456789ABCDEF";
  for (const AcDbFilerItem& it : items) {
    switch (it.kind) {
      case Kind::Bool: out += it.i ? "b 1" : "b 0"; break;
      case Kind::Int: out += "i " + std::to_string(it.i); break;
      case Kind::Double: out += "d "; AppendDouble(out, it.v[0]); break;
      case Kind::String: out += "s "; AppendQuoted(out, it.text); break;
      case Kind::Point2d:
        out += "p2 ";
        AppendDouble(out, it.v[0]); out += ' '; AppendDouble(out, it.v[1]);
        break;
      case Kind::Point3d:
      case Kind::Vector3d:
        out += it.kind == Kind::Point3d ? "p3 " : "v3 ";
        AppendDouble(out, it.v[0]); out += ' '; AppendDouble(out, it.v[1]); out += ' '; AppendDouble(out, it.v[2]);
        break;
      case Kind::Binary:
        out += "x ";
        if (it.bytes.empty()) out += '-';
        for (unsigned char c : it.bytes) { out += kHex[c >> 4]; out += kHex[c & 0xF]; }
        break;
      case Kind::HardOwnership: out += "HO "; AppendHex(out, it.handle.value()); break;
      case Kind::SoftOwnership: out += "SO "; AppendHex(out, it.handle.value()); break;
      case Kind::HardPointer: out += "HP "; AppendHex(out, it.handle.value()); break;
      case Kind::SoftPointer: out += "SP "; AppendHex(out, it.handle.value()); break;
      case Kind::BeginObject: out += "[ " + qzplat::WideToUtf8(it.text); break;
      case Kind::EndObject: out += "]"; break;
    }
    out += '\n';
  }
}

// ---- reading ----

struct Record {
  std::wstring className;
  AcDbHandle handle;
  AcDbHandle owner;
  AcDbFilerItems items;
  std::size_t line = 0;
};

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  bool nextLine(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    line = std::string_view(text_).substr(pos_, end - pos_);
    pos_ = end + 1;
    ++lineNo_;
    return true;
  }
  std::size_t lineNo() const { return lineNo_; }

 private:
  const std::string& text_;
  std::size_t pos_ = 0;
  std::size_t lineNo_ = 0;
};

bool ParseInt(std::string_view s, Adesk::Int64& v) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseDouble(std::string_view s, double& v) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseHandle(std::string_view s, AcDbHandle& h) {
  return AcDbHandle::fromAscii(qzplat::Utf8ToWide(s).c_str(), h);
}

bool ParseDoubles(std::string_view s, double* v, int n) {
  for (int i = 0; i < n; ++i) {
    const std::size_t sp = s.find(' ');
    const std::string_view part = i + 1 < n ? s.substr(0, sp) : s;
    if (i + 1 < n && sp == std::string_view::npos) return false;
    if (!ParseDouble(part, v[i])) return false;
    if (i + 1 < n) s.remove_prefix(sp + 1);
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Set by ParseQuoted when it refuses a text for holding NUL.
constexpr const wchar_t* kNulInText = L"a text holds a NUL character (\\x00), which no text of a drawing can hold";

bool ParseQuoted(std::string_view s, std::wstring& out, const wchar_t*& why) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
  s = s.substr(1, s.size() - 2);
  std::string bytes;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') return false;
    if (c != '\\') { bytes += c; continue; }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\': bytes += '\\'; break;
      case '"': bytes += '"'; break;
      case 'n': bytes += '\n'; break;
      case 'r': bytes += '\r'; break;
      case 't': bytes += '\t'; break;
      case 'x': {
        if (i + 2 >= s.size()) return false;
        const int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        // The writer never writes NUL (a text ends at one), so the reader
        // refuses it rather than keep a text that the next save would cut.
        if (hi == 0 && lo == 0) {
          why = kNulInText;
          return false;
        }
        bytes += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  out = qzplat::Utf8ToWide(bytes);
  return true;
}

// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) { ++i; continue; }
    int n = 0;
    unsigned int cp = 0;
    if (c >= 0xC2 && c <= 0xDF) { n = 1; cp = c & 0x1Fu; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; cp = c & 0x0Fu; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; cp = c & 0x07u; }
    else return false;
    if (i + static_cast<std::size_t>(n) >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0u) != 0x80u) return false;
      cp = (cp << 6) | (d & 0x3Fu);
    }
    if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

bool ParseItem(std::string_view line, AcDbFilerItem& it, const wchar_t*& why) {
  const std::size_t sp = line.find(' ');
  const std::string_view code = line.substr(0, sp);
  const std::string_view rest = sp == std::string_view::npos ? std::string_view() : line.substr(sp + 1);
  if (code == "]") {
    it.kind = Kind::EndObject;
    return sp == std::string_view::npos;
  }
  if (sp == std::string_view::npos) return false;
  if (code == "b") {
    it.kind = Kind::Bool;
    if (rest != "0" && rest != "1") return false;
    it.i = rest == "1";
    return true;
  }
  if (code == "i") { it.kind = Kind::Int; return ParseInt(rest, it.i); }
  if (code == "d") { it.kind = Kind::Double; return ParseDouble(rest, it.v[0]); }
  if (code == "s") { it.kind = Kind::String; return ParseQuoted(rest, it.text, why); }
  if (code == "p2") { it.kind = Kind::Point2d; return ParseDoubles(rest, it.v, 2); }
  if (code == "p3") { it.kind = Kind::Point3d; return ParseDoubles(rest, it.v, 3); }
  if (code == "v3") { it.kind = Kind::Vector3d; return ParseDoubles(rest, it.v, 3); }
  if (code == "x") {
    it.kind = Kind::Binary;
    if (rest == "-") return true;
    if (rest.size() % 2 != 0) return false;
    it.bytes.reserve(rest.size() / 2);
    for (std::size_t i = 0; i < rest.size(); i += 2) {
      const int hi = HexValue(rest[i]), lo = HexValue(rest[i + 1]);
      if (hi < 0 || lo < 0) return false;
      it.bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
  }
  if (code == "HO" || code == "SO" || code == "HP" || code == "SP") {
    it.kind = code == "HO" ? Kind::HardOwnership
              : code == "SO" ? Kind::SoftOwnership
              : code == "HP" ? Kind::HardPointer : Kind::SoftPointer;
    return ParseHandle(rest, it.handle);
  }
  if (code == "[") {
    it.kind = Kind::BeginObject;
    it.text = qzplat::Utf8ToWide(rest);
    return !it.text.empty();
  }
  return false;
}

std::wstring AtLine(std::size_t line, const std::wstring& what) {
  return L"line " + std::to_wstring(line) + L": " + what;
}

}  // namespace

Acad::ErrorStatus qzDrawingToText(const AcDbDatabase& db, std::string& text, std::wstring& message) {
  std::string out;
  out += std::string(kQzDrawingMagic) + " " + std::to_string(kQzDrawingVersion) + "\n";
  {
    AcDbDwgFiler header(AcDb::kFileFiler, const_cast<AcDbDatabase*>(&db));
    header.writeInt64(static_cast<Adesk::Int64>(db.handseed().value()));
    header.writeHardPointerId(db.blockTableId());
    header.writeHardPointerId(db.layerTableId());
    header.writeHardPointerId(db.viewportTableId());
    header.writeHardPointerId(db.namedObjectsDictionaryId());
    header.writeHardPointerId(db.clayer());
    header.writePoint3d(db.extmin());
    header.writePoint3d(db.extmax());
    out += "{ $HEADER\n";
    AppendItems(out, header.items());
    out += "}\n";
  }
  std::size_t count = 0;
  for (const AcDbStub* stub : db.qzStubsByHandle()) {
    const AcDbObject* obj = stub->object;
    if (obj == nullptr || obj->isErased()) continue;
    AcDbDwgFiler filer(AcDb::kFileFiler, const_cast<AcDbDatabase*>(&db));
    if (obj->dwgOutFields(&filer) != Acad::eOk) {
      message = L"object " + stub->handle.ascii() + L" (" + obj->isA()->name() + L") could not be written";
      return Acad::eFilerError;
    }
    out += "{ " + qzplat::WideToUtf8(obj->isA()->name()) + " " + qzplat::WideToUtf8(stub->handle.ascii()) + " " +
           qzplat::WideToUtf8(obj->ownerId().handle().ascii()) + "\n";
    AppendItems(out, filer.items());
    out += "}\n";
    ++count;
  }
  char trailer[64];
  std::snprintf(trailer, sizeof trailer, "END %zu %08X\n", count, qzplat::Crc32(out.data(), out.size()));
  out += trailer;
  text = std::move(out);
  return Acad::eOk;
}

namespace {

// A phase's failure: the status and its message.
struct Failure {
  Acad::ErrorStatus status = Acad::eOk;
  std::wstring message;
};

Failure Fail(Acad::ErrorStatus status, std::wstring message) { return {status, std::move(message)}; }

// The first line: the magic word and a version this program reads.
Failure CheckHeaderLine(const std::string& text) {
  const std::size_t firstEnd = text.find('\n');
  const std::string first = text.substr(0, firstEnd == std::string::npos ? std::min<std::size_t>(text.size(), 64) : firstEnd);
  const std::string magic = std::string(kQzDrawingMagic) + " ";
  if (first.compare(0, magic.size(), magic) != 0)
    return Fail(Acad::eBadDwgHeader, L"not a drawing file (no \"QZDWG\" header)");
  Adesk::Int64 version = 0;
  if (!ParseInt(std::string_view(first).substr(magic.size()), version) || version < 1)
    return Fail(Acad::eBadDwgHeader, L"the drawing header has no valid version");
  if (version > kQzDrawingVersion)
    return Fail(Acad::eInvalidDwgVersion, L"the drawing was written in format version " + std::to_wstring(version) +
                                              L", newer than this program reads (" +
                                              std::to_wstring(kQzDrawingVersion) + L")");
  if (firstEnd == std::string::npos) return Fail(Acad::eEndOfFile, L"the drawing file ends after its header (truncated)");
  return {};
}

// The last line: the object count and the check sum of everything before
// it. On success body is the text before the END line.
Failure CheckTrailer(const std::string& text, Adesk::Int64& declared, std::string& body) {
  const std::wstring truncated = L"the drawing file does not end with its END line (truncated)";
  if (text.empty() || text.back() != '\n') return Fail(Acad::eEndOfFile, truncated);
  const std::size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
  const std::string_view last = std::string_view(text).substr(lastStart, text.size() - 1 - lastStart);
  if (last.substr(0, 4) != "END ") return Fail(Acad::eEndOfFile, truncated);
  const std::wstring malformed = L"the drawing file's END line is malformed";
  const std::string_view tail = last.substr(4);
  const std::size_t sp = tail.find(' ');
  if (sp == std::string_view::npos || !ParseInt(tail.substr(0, sp), declared) || tail.size() - sp - 1 != 8)
    return Fail(Acad::eFilerError, malformed);
  std::uint32_t crc = 0;
  for (char c : tail.substr(sp + 1)) {
    const int h = HexValue(c);
    if (h < 0) return Fail(Acad::eFilerError, malformed);
    crc = (crc << 4) | static_cast<std::uint32_t>(h);
  }
  if (qzplat::Crc32(text.data(), lastStart) != crc)
    return Fail(Acad::eDwgCRCDoesNotMatch, L"the drawing file is damaged (check sum mismatch)");
  body = text.substr(0, lastStart);
  if (!IsValidUtf8(body)) return Fail(Acad::eFilerError, L"the drawing file is not valid UTF-8");
  return {};
}

// The items of one record up to its closing "}".
Failure ReadRecordItems(Parser& parser, Record& rec) {
  std::string_view line;
  int depth = 0;
  while (parser.nextLine(line)) {
    if (line == "}" && depth == 0) return {};
    AcDbFilerItem it;
    const wchar_t* why = L"malformed value";
    if (!ParseItem(line, it, why)) return Fail(Acad::eFilerError, AtLine(parser.lineNo(), why));
    if (it.kind == Kind::BeginObject && ++depth > kQzMaxEmbeddedDepth)
      return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"objects nested too deep"));
    if (it.kind == Kind::EndObject && --depth < 0)
      return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"\"]\" without \"[\""));
    rec.items.push_back(std::move(it));
  }
  return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"record not closed"));
}

// Every record of the body: the $HEADER record first, then the objects,
// each handle once, as many as the END line counts.
Failure ParseRecords(const std::string& body, Adesk::Int64 declared, Record& header, std::vector<Record>& records) {
  Parser parser(body);
  std::string_view line;
  parser.nextLine(line);  // the header line
  bool haveHeader = false;
  std::unordered_set<Adesk::UInt64> seen;
  while (parser.nextLine(line)) {
    if (line.size() > kQzMaxDrawingLineBytes) return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"line too long"));
    if (line.substr(0, 2) != "{ ")
      return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"a record must start with \"{\""));
    Record rec;
    rec.line = parser.lineNo();
    const std::string_view head = line.substr(2);
    const bool isHeader = head == "$HEADER";
    if (isHeader) {
      if (haveHeader || !records.empty())
        return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"the $HEADER record must come first, once"));
    } else {
      if (!haveHeader) return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"the $HEADER record must come first"));
      const std::size_t a = head.find(' ');
      const std::size_t b = a == std::string_view::npos ? a : head.find(' ', a + 1);
      if (b == std::string_view::npos || !ParseHandle(head.substr(a + 1, b - a - 1), rec.handle) ||
          !ParseHandle(head.substr(b + 1), rec.owner) || rec.handle.isNull())
        return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"malformed record head"));
      rec.className = qzplat::Utf8ToWide(head.substr(0, a));
      if (!seen.insert(rec.handle.value()).second)
        return Fail(Acad::eFilerError, AtLine(parser.lineNo(), L"handle " + rec.handle.ascii() + L" used twice"));
      if (records.size() >= kQzMaxDrawingObjects)
        return Fail(Acad::eFilerError, L"the drawing holds more objects than this program reads");
    }
    Failure items = ReadRecordItems(parser, rec);
    if (items.status != Acad::eOk) return items;
    if (isHeader) {
      header = std::move(rec);
      haveHeader = true;
    } else {
      records.push_back(std::move(rec));
    }
  }
  if (!haveHeader) return Fail(Acad::eFilerError, L"the drawing has no $HEADER record");
  if (declared != static_cast<Adesk::Int64>(records.size()))
    return Fail(Acad::eFilerError, L"the drawing's END line counts " + std::to_wstring(declared) +
                                       L" objects, the file holds " + std::to_wstring(records.size()));
  return {};
}

// Makes every object of the records and reads its fields; every handle gets
// its id before any object reads its references.
Failure BuildObjects(const std::vector<Record>& records, AcDbDatabase& db, const AcDbDwgFiler::IdResolver& resolve) {
  for (const Record& rec : records) db.qzReserve(rec.handle);
  for (const Record& rec : records) {
    AcRxClass* cls = acrxFindAcRxClass(rec.className.c_str());
    AcRxObject* made = cls ? cls->create() : nullptr;
    AcDbObject* obj = AcDbObject::cast(made);
    if (obj == nullptr) {
      delete made;
      return Fail(Acad::eFilerError, AtLine(rec.line, L"unknown or abstract class " + rec.className));
    }
    AcDbDwgFiler filer(&rec.items, AcDb::kFileFiler, &db, resolve);
    const Acad::ErrorStatus es = obj->dwgInFields(&filer);
    if (es != Acad::eOk || filer.remaining() != 0) {
      delete obj;
      return Fail(Acad::eFilerError, AtLine(rec.line, L"the fields of " + rec.className + L" " + rec.handle.ascii() +
                                                          (es != Acad::eOk ? L" do not read" : L" have values left over")));
    }
    AcDbStub* stub = db.qzStub(rec.handle);
    stub->object = obj;
    obj->qzAttach(stub);
    obj->qzSetOwner(rec.owner.isNull() ? AcDbObjectId::kNull : AcDbObjectId(db.qzReserve(rec.owner)));
  }
  return {};
}

// The header's roots name the drawing's tables, and what a container lists
// exists and names the container as its owner.
Failure LinkRoots(const Record& header, AcDbDatabase& db, const AcDbDwgFiler::IdResolver& resolve) {
  AcDbDwgFiler hf(&header.items, AcDb::kFileFiler, &db, resolve);
  Adesk::Int64 seed = 0;
  AcDbObjectId blocks, layers, vports, nod, clayer;
  AcGePoint3d extmin, extmax;
  hf.readInt64(&seed);
  hf.readHardPointerId(&blocks);
  hf.readHardPointerId(&layers);
  hf.readHardPointerId(&vports);
  hf.readHardPointerId(&nod);
  hf.readHardPointerId(&clayer);
  hf.readPoint3d(&extmin);
  hf.readPoint3d(&extmax);
  if (hf.filerStatus() != Acad::eOk || hf.remaining() != 0)
    return Fail(Acad::eFilerError, AtLine(header.line, L"malformed $HEADER record"));
  auto is = [](const AcDbObjectId& id, AcRxClass* cls) {
    return id.stub() && id.stub()->object && id.stub()->object->isKindOf(cls);
  };
  if (!is(blocks, AcDbBlockTable::desc()) || !is(layers, AcDbLayerTable::desc()) ||
      !is(vports, AcDbViewportTable::desc()) || !is(nod, AcDbDictionary::desc()) ||
      !(clayer.isNull() || is(clayer, AcDbLayerTableRecord::desc())))
    return Fail(Acad::eFilerError, L"the $HEADER record does not name the drawing's tables");
  for (const AcDbStub* stub : db.qzStubsByHandle()) {
    if (stub->object == nullptr) continue;
    for (const AcDbObjectId& child : stub->object->qzOwnedIds()) {
      const AcDbObject* c = child.stub() ? child.stub()->object : nullptr;
      if (c == nullptr || c->ownerId().stub() != stub)
        return Fail(Acad::eFilerError, L"object " + child.handle().ascii() + L", listed by " + stub->handle.ascii() +
                                           L", is missing or has another owner");
    }
  }
  db.qzSetRoots(blocks, layers, vports, nod, clayer);
  db.qzSetExtents(extmin, extmax);
  AcDbHandle next(static_cast<Adesk::UInt64>(seed));
  if (next > db.handseed()) db.qzSetHandseed(next);
  return {};
}

}  // namespace

Acad::ErrorStatus qzDrawingFromText(const std::string& text, AcDbDatabase& db, std::wstring& message) {
  Adesk::Int64 declared = 0;
  std::string body;
  Record header;
  std::vector<Record> records;
  const AcDbDwgFiler::IdResolver resolve = [&db](const AcDbFilerItem& it) {
    return it.handle.isNull() ? AcDbObjectId::kNull : AcDbObjectId(db.qzReserve(it.handle));
  };
  Failure failure = CheckHeaderLine(text);
  if (failure.status == Acad::eOk) failure = CheckTrailer(text, declared, body);
  if (failure.status == Acad::eOk) failure = ParseRecords(body, declared, header, records);
  if (failure.status == Acad::eOk) failure = BuildObjects(records, db, resolve);
  if (failure.status == Acad::eOk) failure = LinkRoots(header, db, resolve);
  message = std::move(failure.message);
  return failure.status;
}

Acad::ErrorStatus qzWriteDrawingFile(const AcDbDatabase& db, const std::wstring& path, bool keepBackup,
                                     std::wstring& message) {
  std::string text;
  const Acad::ErrorStatus es = qzDrawingToText(db, text, message);
  if (es != Acad::eOk) return es;
  return qzplat::WriteFileAtomically(qzplat::NativeDrawingPath(path), text, keepBackup, message);
}

Acad::ErrorStatus qzReadDrawingFile(AcDbDatabase& db, const std::wstring& path, std::wstring& message) {
  const std::filesystem::path native = qzplat::NativeDrawingPath(path);
  qzplat::RemoveStaleTemporaries(native);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(native, ec)) {
    message = L"no drawing file " + path;
    return Acad::eFileNotFound;
  }
  const auto size = std::filesystem::file_size(native, ec);
  if (ec) {
    message = L"cannot read " + path;
    return Acad::eFileAccessErr;
  }
  if (size > kQzMaxDrawingBytes) {
    message = L"the drawing file is larger than this program reads";
    return Acad::eFilerError;
  }
  std::ifstream in(native, std::ios::binary);
  if (!in) {
    message = L"cannot open " + path;
    return Acad::eFileAccessErr;
  }
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  if (static_cast<std::uintmax_t>(in.gcount()) != size) {
    message = L"cannot read " + path;
    return Acad::eFileAccessErr;
  }
  const Acad::ErrorStatus es = qzDrawingFromText(text, db, message);
  if (es != Acad::eOk) message = path + L": " + message;
  return es;
}
