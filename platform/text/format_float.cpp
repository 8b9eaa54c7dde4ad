/*
 * Writes a double as text for the f, e and g conversions, working on decimal digits rather than on
 * the number. FormatReal settles the sign and flags, takes 17 significant digits from snprintf and
 * passes them to Fixed, Scientific or General, which round them with RoundAt; infinities and NaNs
 * go through NonFinite instead. Padding to the width comes last, once the length of sign and body
 * is known.
 */
#include "platform/text/format_float.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qzplat::detail {
namespace {

constexpr int kDigits = 17;

// The digits of a number, all significant, with the count of them that stand
// before the point (value = 0.digits * 10^point).
struct Decimal {
  std::string digits;
  int point = 0;
};

// For 1234.5 the printed exponent is 3, so point becomes 4 and the digits start 12345. Zero is
// given point 1, so that it has one digit before the point.
Decimal SeventeenDigits(double magnitude) {
  Decimal d;
  if (magnitude == 0.0) {
    d.digits.assign(kDigits, '0');
    d.point = 1;
    return d;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", kDigits - 1, magnitude);  // d.dddddddddddddddde+XX
  // The point is whatever the process locale makes it: only digits are taken.
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  d.point = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  return d;
}

// Keeps the first `keep` characters, rounding half up on the next one. Real
// digits carry; the letters of "#INF" and the like step by their code, as the
// target's runtime does. Returns true when the carry ran out of the front.
bool RoundAt(std::string& s, int keep) {
  if (keep < 0) keep = 0;
  if (static_cast<std::size_t>(keep) >= s.size()) {
    // Places beyond the 17 digits are filled with zeros, not with further digits of the binary
    // value.
    s.append(static_cast<std::size_t>(keep) - s.size(), '0');
    return false;
  }
  const bool up = s[static_cast<std::size_t>(keep)] >= '5';
  s.resize(static_cast<std::size_t>(keep));
  if (!up) return false;
  for (int i = keep - 1; i >= 0; --i) {
    char& c = s[static_cast<std::size_t>(i)];
    if (c == '9') {
      c = '0';
      continue;
    }
    ++c;
    return false;
  }
  // After a carry out of the front the string is one longer than keep: "995" kept to 2 becomes
  // "100". The callers must allow for that.
  s.insert(s.begin(), '1');
  return true;
}

std::string Exponent(int e, bool upper) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c%c%03d", upper ? 'E' : 'e', e < 0 ? '-' : '+', std::abs(e));
  return buf;
}

// Fixed notation of digits with `point` digits before the point.
std::string Fixed(Decimal d, int precision, bool alternate) {
  // Numbers below 1 get leading zeros, so that a digit stands before the point. Digits 123 with
  // point -2 become 000123 with point 1, which reads 0.00123.
  if (d.point <= 0) {
    d.digits.insert(0, static_cast<std::size_t>(1 - d.point), '0');
    d.point = 1;
  }
  // The extra digit from a carry belongs before the point: 9.996 with precision 2 becomes 1000
  // with point 2, or "10.00".
  if (RoundAt(d.digits, d.point + precision)) ++d.point;
  std::string out = d.digits.substr(0, static_cast<std::size_t>(d.point));
  const auto lead = out.find_first_not_of('0');
  out = lead == std::string::npos ? "0" : out.substr(lead);
  if (precision > 0 || alternate) out += '.';
  out += d.digits.substr(static_cast<std::size_t>(d.point));
  return out;
}

std::string Scientific(Decimal d, int precision, bool alternate, bool upper) {
  const bool zero = d.digits.find_first_not_of('0') == std::string::npos;
  if (RoundAt(d.digits, precision + 1)) {
    // Scientific form keeps one digit before the point, so the extra zero is dropped and the
    // exponent rises instead: 9.996 with precision 2 gives 1.00e+001.
    d.digits.pop_back();
    ++d.point;
  }
  std::string out(1, d.digits[0]);
  if (precision > 0 || alternate) out += '.';
  out += d.digits.substr(1);
  return out + Exponent(zero ? 0 : d.point - 1, upper);
}

void StripZeros(std::string& s) {
  // The exponent is set aside first, so that its own zeros, as in e+010, survive.
  const auto e = s.find_first_of("eE");
  std::string tail = e == std::string::npos ? "" : s.substr(e);
  std::string body = s.substr(0, e);
  if (body.find('.') != std::string::npos) {
    while (!body.empty() && body.back() == '0') body.pop_back();
    if (!body.empty() && body.back() == '.') body.pop_back();
  }
  s = body + tail;
}

std::string General(const Decimal& d, int precision, bool alternate, bool upper) {
  const int p = precision == 0 ? 1 : precision;
  // The exponent the value has once rounded to p significant digits.
  Decimal r = d;
  int x = r.point - 1;
  if (r.digits.find_first_not_of('0') == std::string::npos) x = 0;
  else if (RoundAt(r.digits, p)) ++x;
  // The choice uses the rounded exponent, but d is passed unrounded so that rounding happens once.
  // 999999.5 with precision 6 carries, x goes from 5 to 6, and the result is 1e+006 instead of
  // 1000000.
  std::string out = (x >= -4 && x < p) ? Fixed(d, p - 1 - x, alternate) : Scientific(d, p - 1, alternate, upper);
  if (!alternate) StripZeros(out);
  return out;
}

std::string NonFinite(double value, char conv, int precision, bool alternate) {
  const char* word = std::isinf(value) ? "#INF" : (std::signbit(value) ? "#IND" : "#QNAN");
  Decimal d;
  // The word is treated as digits after a leading 1, so precision pads or rounds it too: infinity
  // gives 1.#INF00 with %f at precision 6 and 1.#J at precision 2.
  d.digits = std::string("1") + word;
  d.point = 1;
  const bool upper = conv == 'E' || conv == 'G';
  if (conv == 'f' || conv == 'F') return Fixed(d, precision, alternate);
  if (conv == 'e' || conv == 'E') return Fixed(d, precision, alternate) + Exponent(0, upper);
  std::string out = Fixed(d, (precision == 0 ? 1 : precision) - 1, alternate);
  if (!alternate) StripZeros(out);
  return out;
}

}  // namespace

std::string FormatReal(double value, char conv, int precision, const std::string& flags, int width) {
  if (precision < 0) precision = 6;
  const bool left = flags.find('-') != std::string::npos;
  const bool alternate = flags.find('#') != std::string::npos;
  const bool zeroPad = !left && flags.find('0') != std::string::npos;
  std::string sign;
  // signbit also sees the sign of negative zero, which a comparison with 0 would miss.
  if (std::signbit(value)) sign = "-";
  else if (flags.find('+') != std::string::npos) sign = "+";
  else if (flags.find(' ') != std::string::npos) sign = " ";

  std::string body;
  if (!std::isfinite(value)) {
    body = NonFinite(value, conv, precision, alternate);
  } else {
    const Decimal d = SeventeenDigits(std::fabs(value));
    const bool upper = conv == 'E' || conv == 'G';
    if (conv == 'f' || conv == 'F') body = Fixed(d, precision, alternate);
    else if (conv == 'e' || conv == 'E') body = Scientific(d, precision, alternate, upper);
    else body = General(d, precision, alternate, upper);
  }

  const int pad = width - static_cast<int>(sign.size() + body.size());
  if (pad <= 0) return sign + body;
  if (left) return sign + body + std::string(static_cast<std::size_t>(pad), ' ');
  // Zeros go between sign and digits: -1.5 with precision 1 and width 8 gives -00001.5.
  if (zeroPad) return sign + std::string(static_cast<std::size_t>(pad), '0') + body;
  return std::string(static_cast<std::size_t>(pad), ' ') + sign + body;
}

}  // namespace qzplat::detail
