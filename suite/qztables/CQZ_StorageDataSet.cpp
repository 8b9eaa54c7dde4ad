// The storage set's byte buffer (see storage_format.h). Reading checks every
// length against what is left, so a foreign or cut buffer is refused.
#include <bit>
#include <cstring>
#include <limits>
#include <string>

#include "platform/text/encoding.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/CellValue.h"
#include "suite/qztables/StorageFormat.h"

namespace {

using namespace qztables::storage;

// Appends numbers low byte first and byte runs behind a four-byte length. DataSet2Buffer writes
// through it, and each method has a counterpart in Reader that must change with it.
class Writer {
 public:
  explicit Writer(NBlob& out) : out_(out) {}
  void U8(unsigned v) { out_.push_back(static_cast<BYTE>(v)); }
  void U16(std::uint16_t v) { Le(v, 2); }
  void U32(std::uint32_t v) { Le(v, 4); }
  void U64(std::uint64_t v) { Le(v, 8); }
  // The length is checked before anything is written, so a run longer than 32 bits can count adds
  // no bytes and returns false.
  bool Bytes(const void* data, std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) return false;
    U32(static_cast<std::uint32_t>(size));
    const auto* p = static_cast<const BYTE*>(data);
    out_.insert(out_.end(), p, p + size);
    return true;
  }

 private:
  void Le(std::uint64_t v, int n) {
    // Shifting rather than copying memory keeps the byte order the same on every machine:
    // U16(0x1234) appends 34, then 12.
    for (int k = 0; k < n; ++k) out_.push_back(static_cast<BYTE>(v >> (8 * k)));
  }
  NBlob& out_;
};

// Walks the buffer without owning it. p_ and left_ move together, so left_ is the exact number of
// bytes still readable from p_. After a false result, callers stop reading.
class Reader {
 public:
  explicit Reader(const NBlob& in) : p_(in.data()), left_(in.size()) {}
  bool U8(unsigned& v) {
    std::uint64_t x;
    if (!Le(x, 1)) return false;
    v = static_cast<unsigned>(x);
    return true;
  }
  bool U16(std::uint16_t& v) {
    std::uint64_t x;
    if (!Le(x, 2)) return false;
    v = static_cast<std::uint16_t>(x);
    return true;
  }
  bool U32(std::uint32_t& v) {
    std::uint64_t x;
    if (!Le(x, 4)) return false;
    v = static_cast<std::uint32_t>(x);
    return true;
  }
  bool U64(std::uint64_t& v) { return Le(v, 8); }
  // Hands out a pointer into the buffer, not a copy, so the data lives no longer than the buffer
  // passed to the constructor.
  bool Bytes(const BYTE*& data, std::size_t& size) {
    std::uint32_t n;
    // U32 has already taken its four bytes off left_, so n is compared with what follows the
    // length itself.
    if (!U32(n) || n > left_) return false;
    data = p_;
    size = n;
    p_ += n;
    left_ -= n;
    return true;
  }
  // Moves on only when the next n bytes equal the expected ones; on a mismatch the position stays
  // where it was.
  bool Skip(const unsigned char* expected, std::size_t n) {
    if (left_ < n || std::memcmp(p_, expected, n) != 0) return false;
    p_ += n;
    left_ -= n;
    return true;
  }
  std::size_t left() const { return left_; }

 private:
  bool Le(std::uint64_t& v, int n) {
    // Tested before p_ is touched, so a short buffer is neither read past its end nor partly
    // consumed.
    if (left_ < static_cast<std::size_t>(n)) return false;
    v = 0;
    for (int k = 0; k < n; ++k) v |= static_cast<std::uint64_t>(p_[k]) << (8 * k);
    p_ += n;
    left_ -= static_cast<std::size_t>(n);
    return true;
  }
  const BYTE* p_;
  std::size_t left_;
};

// Decodes each sequence to its code point and refuses what has no valid one. Traced on E2 82 AC:
// the lead byte gives length 3 and 2, the next byte makes 0x82, the last makes 0x20AC, which is
// accepted.
bool ValidUtf8(const BYTE* s, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    const BYTE c = s[i];
    std::size_t len;
    std::uint32_t cp;
    if (c < 0x80) { ++i; continue; }
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
    else return false;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Smallest code point each length may carry, indexed by len. C0 80 decodes to 0, below the
    // 0x80 needed for two bytes, so an overlong form is refused; the surrogate range is refused as
    // well.
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::wstring WideOf(const BYTE* s, std::size_t n) {
  return qzplat::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(s), n));
}

// Inverse of CodeOf; the two must change together. Read refuses codes above 3 beforehand, so the
// default case serves code 0.
NRowStatus StatusOf(unsigned code) {
  switch (code) {
    case 1: return NRowStatus::DataModified;
    case 2: return NRowStatus::New;
    case 3: return NRowStatus::NewModified;
    default: return NRowStatus::NotModified;
  }
}

unsigned CodeOf(NRowStatus s) {
  switch (s) {
    case NRowStatus::NotModified: return 0;
    case NRowStatus::DataModified: return 1;
    case NRowStatus::New: return 2;
    case NRowStatus::NewModified: return 3;
  }
  return 0;
}

// Accepts the null tag or the one tag that fits the field's type; any other is refused. The null
// tag leaves v untouched, so the caller must pass a fresh cell.
bool ReadCell(Reader& in, NFieldType type, NDataValue& v) {
  unsigned tag;
  if (!in.U8(tag)) return false;
  if (tag == kNull) return true;
  switch (type) {
    case ftInteger: {
      std::uint64_t x;
      if (tag != kInt || !in.U64(x)) return false;
      v.kind = NDataValue::Kind::Int;
      v.i = static_cast<long long>(x);
      return true;
    }
    case ftFloat: {
      std::uint64_t x;
      if (tag != kDouble || !in.U64(x)) return false;
      v.kind = NDataValue::Kind::Float;
      // The eight bytes are the double's bit pattern, not a converted number, so negative zero and
      // NaN come back as they were written.
      v.d = std::bit_cast<double>(x);
      return true;
    }
    case ftString: {
      const BYTE* p;
      std::size_t n;
      // The order counts: Bytes must set p and n before ValidUtf8 looks at them.
      if (tag != kText || !in.Bytes(p, n) || !ValidUtf8(p, n)) return false;
      v.kind = NDataValue::Kind::Text;
      v.text = CString(WideOf(p, n));
      return true;
    }
    case ftBlob: {
      const BYTE* p;
      std::size_t n;
      if (tag != kBlob || !in.Bytes(p, n)) return false;
      v.kind = NDataValue::Kind::Blob;
      v.blob.assign(p, p + n);
      return true;
    }
  }
  return false;
}

// Reads the whole buffer into an empty set; a short error text on refusal.
const char* Read(const NBlob& buffer, NDataModelDataSet& set) {
  Reader in(buffer);
  std::uint16_t version, reserved;
  std::uint32_t fieldCount, rowCount;
  if (!in.Skip(kMagic, sizeof kMagic)) return "the buffer is not a storage-set buffer";
  // The reserved number is read to step past it; its value is not examined.
  if (!in.U16(version) || !in.U16(reserved)) return "the storage buffer is cut short";
  if (version != kVersion) return "the storage buffer has an unknown version";
  if (!in.U32(fieldCount)) return "the storage buffer is cut short";
  // Each field takes at least six bytes: refuse counts the buffer cannot hold.
  if (fieldCount > in.left() / 6) return "the storage buffer's field count does not fit its length";
  // The six bytes are type, flags and a four-byte name length. With 60 bytes left, a count of 10
  // passes and 11 is refused before the loop starts.
  for (std::uint32_t f = 0; f < fieldCount; ++f) {
    unsigned type, flags;
    const BYTE* name;
    std::size_t nameLen;
    if (!in.U8(type) || !in.U8(flags) || !in.Bytes(name, nameLen)) return "the storage buffer is cut short";
    // Must come before the cast to NFieldType below, so that only known values become field types.
    if (!qztables::IsKnownFieldType(static_cast<int>(type))) return "the storage buffer has an unknown field type";
    if (!ValidUtf8(name, nameLen)) return "a field name of the storage buffer is not UTF-8";
    // Bit 0 of the flags marks a key field; the other bits are ignored.
    if (!set.AddField(CString(WideOf(name, nameLen)), static_cast<NFieldType>(type), (flags & 1) != 0))
      return "a field name of the storage buffer is empty or appears twice";
  }
  if (!in.U32(rowCount)) return "the storage buffer is cut short";
  // A row takes one byte plus one per cell at least.
  if (rowCount > in.left() / (1 + static_cast<std::size_t>(fieldCount))) return "the storage buffer's row count does not fit its length";
  auto& rows = set.GetBuffer(NDataModelDataSet::ePrimary).rows;
  // The count check above bounds this allocation: with three fields and 40 bytes left, at most 40
  // / 4 = 10 rows are reserved.
  rows.reserve(rowCount);
  for (std::uint32_t r = 0; r < rowCount; ++r) {
    unsigned state;
    if (!in.U8(state) || state > 3) return "a row of the storage buffer is damaged";
    auto rec = std::make_unique<NDataModelRecord>();
    // Gives ReadCell a fresh cell for every field, which it relies on for nulls.
    rec->values.resize(fieldCount);
    for (std::uint32_t f = 0; f < fieldCount; ++f)
      if (!ReadCell(in, set.GetField(static_cast<int>(f))->GetFieldType(), rec->values[f]))
        return "a cell of the storage buffer is damaged";
    rec->status = StatusOf(state);
    if (rec->status == NRowStatus::DataModified)
      rec->original = std::make_shared<const std::vector<NDataValue>>(rec->values);
    rows.push_back(std::move(rec));
  }
  // The buffer must end exactly with the last row, so extra bytes make the whole read fail.
  if (in.left() != 0) return "the storage buffer has bytes after its last row";
  return nullptr;
}

}  // namespace

// Read fills a separate set, so a refused buffer leaves this one as Reset left it, never holding
// some of the rows.
bool CQZ_StorageDataSet::Buffer2DataSet(const NBlob& buffer) {
  Reset();
  SetLastError(CString());
  NDataModelDataSet loaded;
  if (const char* why = Read(buffer, loaded)) {
    SetLastError(CString(why));
    return false;
  }
  LoadRowsFrom(loaded);
  return true;
}

// Builds the bytes in a local buffer and moves them out at the end, so the caller's buffer is
// unchanged when false is returned. The order of the writes must match the order in which Read
// takes them.
bool CQZ_StorageDataSet::DataSet2Buffer(NBlob& buffer) const {
  NBlob out;
  Writer w(out);
  out.insert(out.end(), kMagic, kMagic + sizeof kMagic);
  w.U16(kVersion);
  w.U16(0);
  w.U32(static_cast<std::uint32_t>(GetFieldCount()));
  for (int f = 0; f < GetFieldCount(); ++f) {
    const NDataField& field = *GetField(f);
    w.U8(static_cast<unsigned>(field.GetFieldType()));
    w.U8(field.IsKey() ? 1 : 0);
    const std::string name = field.GetFieldName().ToUtf8();
    w.Bytes(name.data(), name.size());
  }
  // Rows come from the primary buffer alone; those in the set's other buffers are not written.
  const auto& rows = GetBuffer(ePrimary).rows;
  if (rows.size() > std::numeric_limits<std::uint32_t>::max()) return false;
  w.U32(static_cast<std::uint32_t>(rows.size()));
  for (const auto& rec : rows) {
    w.U8(CodeOf(rec->status));
    // A row carries no cell count: Read expects exactly one cell per field, so values must be as
    // long as the field list.
    for (const NDataValue& v : rec->values) {
      // The tag follows the cell's kind, while ReadCell checks it against the field's type. The
      // two must agree for the buffer to be readable again.
      switch (v.kind) {
        case NDataValue::Kind::Null: w.U8(kNull); break;
        case NDataValue::Kind::Int: w.U8(kInt); w.U64(static_cast<std::uint64_t>(v.i)); break;
        case NDataValue::Kind::Float: w.U8(kDouble); w.U64(std::bit_cast<std::uint64_t>(v.d)); break;
        case NDataValue::Kind::Text: {
          const std::string utf8 = v.text.ToUtf8();
          w.U8(kText);
          if (!w.Bytes(utf8.data(), utf8.size())) return false;
          break;
        }
        case NDataValue::Kind::Blob:
          w.U8(kBlob);
          if (!w.Bytes(v.blob.data(), v.blob.size())) return false;
          break;
      }
    }
  }
  buffer = std::move(out);
  return true;
}
