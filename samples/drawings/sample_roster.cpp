/*
 * Turns three tab-separated files into vectors of structs. ForEachLine owns the file loop and
 * passes the split fields and the line number to a lambda in each reader, which checks the fields,
 * fills one record and appends it. A refused line ends the reading with false and a message;
 * records appended before it stay in the caller's vector, which is not cleared here.
 */
#include "samples/drawings/sample_roster.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/text/encoding.h"

namespace {

// Empty fields are kept: n tabs give n + 1 parts, so "a\t\tb" yields "a", "" and "b". The exact
// field counts checked by the readers depend on this.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return parts;
}

// The whole text must be the number: for "12x" from_chars stops at the x, so the result is false
// although v already holds 12. Leading blanks and a plus sign are refused too.
bool ToInt(const std::string& s, int& v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ToDouble(const std::string& s, double& v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::wstring Where(const std::string& path, int line) {
  return qzplat::Utf8ToWide(path) + L":" + std::to_wstring(line) + L": ";
}

// Calls take(fields, lineNumber) for each data line; false when a file does
// not open or take refuses a line.
template <class F>
bool ForEachLine(const std::string& path, std::wstring& message, F take) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    message = L"cannot open " + qzplat::Utf8ToWide(path);
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Comment and blank lines are counted as well, so the number in a message matches what an
    // editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!take(SplitTabs(line), number)) return false;
  }
  return true;
}

}  // namespace

bool ReadSampleFloors(const std::string& path, std::vector<SampleFloor>& floors, std::wstring& message) {
  return ForEachLine(path, message, [&](const std::vector<std::string>& f, int line) {
    SampleFloor floor;
    double bottomM = 0.0;
    // The size test comes first because the later operands index up to f[4].
    if (f.size() != 5 || !ToInt(f[0], floor.id) || !ToInt(f[1], floor.showId) || !ToDouble(f[3], floor.heightMm) ||
        !ToDouble(f[4], bottomM)) {
      message = Where(path, line) + L"a floor line needs id, showid, name, height (mm), bottom (m)";
      return false;
    }
    floor.name = qzplat::Utf8ToWide(f[2]);
    floor.bottomMm = bottomM * 1000.0;
    floors.push_back(floor);
    return true;
  });
}

bool ReadSampleComponents(const std::string& path, std::vector<SampleComponent>& components, std::wstring& message) {
  return ForEachLine(path, message, [&](const std::vector<std::string>& f, int line) {
    SampleComponent c;
    c.line = line;
    if (f.size() != 6 || !ToInt(f[0], c.comId) || !ToInt(f[1], c.floorId) || !ToInt(f[2], c.comType)) {
      message = Where(path, line) + L"a component line needs comid, floorid, comtype, name, shape, geometry";
      return false;
    }
    c.name = qzplat::Utf8ToWide(f[3]);
    c.shape = qzplat::Utf8ToWide(f[4]);
    // The sixth field holds all the geometry, separated by blanks. An empty one gives no numbers
    // and is refused below, since no shape takes fewer than three.
    std::istringstream numbers(f[5]);
    std::string word;
    while (numbers >> word) {
      double v = 0.0;
      if (!ToDouble(word, v)) {
        message = Where(path, line) + L"not a number: " + qzplat::Utf8ToWide(word);
        return false;
      }
      c.numbers.push_back(v);
    }
    const std::size_t n = c.numbers.size();
    // A shape not listed here fails like a wrong count. The odd count of slabbar is one number for
    // the layer plus an even rest for the region, so 7 is the least and 8 is refused.
    const bool ok = (c.shape == L"rect" && n == 4) || (c.shape == L"line" && n >= 5) ||
                    (c.shape == L"attached" && n >= 6 && n <= 8) || (c.shape == L"mline" && n >= 5 && n % 2 == 1) ||
                    (c.shape == L"poly" && n >= 6 && n % 2 == 0) || (c.shape == L"opening" && n >= 3 && n <= 5) ||
                    (c.shape == L"free" && n == 4) || (c.shape == L"axis" && n == 4) ||
                    (c.shape == L"slabbar" && n >= 7 && n % 2 == 1);
    if (!ok) {
      message = Where(path, line) + L"the geometry does not fit the shape " + c.shape;
      return false;
    }
    components.push_back(std::move(c));
    return true;
  });
}

// ==== drawing extras (model check: detailing rules) ====
bool ReadSampleExtras(const std::string& path, std::vector<SampleExtra>& extras, std::wstring& message) {
  // The lambda captures this flag by reference, so it stays cleared from one line to the next.
  bool header = true;
  return ForEachLine(path, message, [&](const std::vector<std::string>& f, int line) {
    if (header) {  // the first line that is no comment names the fields
      header = false;
      return true;
    }
    SampleExtra e;
    e.line = line;
    // The value may be empty, but its tab must be there: "12\tlabel\t" still splits into three
    // fields.
    if (f.size() != 3 || !ToInt(f[0], e.comId) || f[1].empty()) {
      message = Where(path, line) + L"an extra needs comid, key and value";
      return false;
    }
    e.key = qzplat::Utf8ToWide(f[1]);
    e.value = qzplat::Utf8ToWide(f[2]);
    extras.push_back(std::move(e));
    return true;
  });
}
// ==== end of drawing extras ====
