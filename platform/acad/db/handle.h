// A drawing object's handle: a 64-bit number, unique in its database and kept
// across saves. Its text form is upper-case hexadecimal without leading
// zeros ("2A"); the null handle reads "0".
#pragma once
#include <functional>
#include <string>

#include "platform/acad/db/adesk.h"

class AcDbHandle {
 public:
  AcDbHandle() = default;
  AcDbHandle(Adesk::UInt64 value) : value_(value) {}
  AcDbHandle(Adesk::UInt32 low, Adesk::UInt32 high)
      : value_((static_cast<Adesk::UInt64>(high) << 32) | low) {}
  // Reads hexadecimal text; text that is not a handle gives the null handle
  // (use fromAscii to tell the two apart).
  explicit AcDbHandle(const ACHAR* text);

  // Strict reading: 1 to 16 hexadecimal digits of either case, nothing else.
  // False (and out unchanged) for anything else.
  static bool fromAscii(const ACHAR* text, AcDbHandle& out);

  bool isNull() const { return value_ == 0; }
  void setNull() { value_ = 0; }
  Adesk::UInt32 low() const { return static_cast<Adesk::UInt32>(value_); }
  Adesk::UInt32 high() const { return static_cast<Adesk::UInt32>(value_ >> 32); }
  Adesk::UInt64 value() const { return value_; }

  // Writes the text form into buffer (at most len characters with the end
  // mark); false when it does not fit.
  bool getIntoAsciiBuffer(ACHAR* buffer, std::size_t len) const;
  std::wstring ascii() const;

  AcDbHandle& operator++() { ++value_; return *this; }
  AcDbHandle operator++(int) { AcDbHandle old(*this); ++value_; return old; }
  AcDbHandle operator+(Adesk::UInt64 n) const { return AcDbHandle(value_ + n); }

  friend bool operator==(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ == b.value_; }
  friend bool operator!=(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ != b.value_; }
  friend bool operator<(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ < b.value_; }
  friend bool operator>(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ > b.value_; }
  friend bool operator<=(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ <= b.value_; }
  friend bool operator>=(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ >= b.value_; }

 private:
  Adesk::UInt64 value_ = 0;
};

template <>
struct std::hash<AcDbHandle> {
  std::size_t operator()(const AcDbHandle& h) const noexcept { return std::hash<Adesk::UInt64>()(h.value()); }
};
