// The byte buffer of CQZ_StorageDataSet, all numbers little-endian:
//
//   "QZSD"                    4 bytes, magic
//   version       u16         1
//   reserved      u16         0
//   field count   u32
//   per field:    u8 type code (3, 6, 15, 16), u8 flags (bit 0: key),
//                 u32 name length in bytes, the name in UTF-8
//   row count     u32
//   per row:      u8 row state (0 unchanged, 1 changed, 2 new, 3 new and
//                 changed), then per field one cell:
//                 u8 tag 0 null | 1 int: i64 | 2 double: IEEE-754 binary64 |
//                 3 text: u32 length + UTF-8 bytes | 4 BLOB: u32 length + bytes
//
// A cell's tag must be null or its field's kind, texts must be valid UTF-8,
// and the buffer must end exactly after the last row; anything else is not
// a storage buffer.
#pragma once
#include <cstdint>

namespace qztables::storage {

inline constexpr unsigned char kMagic[4] = {'Q', 'Z', 'S', 'D'};
inline constexpr std::uint16_t kVersion = 1;

enum Tag : unsigned char { kNull = 0, kInt = 1, kDouble = 2, kText = 3, kBlob = 4 };

}  // namespace qztables::storage
