// The INI reader and writer. The input is the file's bytes, then, after a
// NUL each, a section, a key and a value for one write (a missing key or
// value removes the section or the key). A part that starts with \x01 is
// read as raw 21-bit code units, so names outside Unicode are tried too.
// Checks: reading never fails; a refused write leaves the file's bytes; a
// done write reads back, keeps the file's encoding and every other key.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/text/crt.h"
#include "platform/win/profile.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_files.h"

namespace {

// A name or value as the profile functions see it: a C string, so it ends
// at its first NUL.
std::wstring Part(std::string_view bytes) {
  if (bytes.empty() || bytes[0] != '\x01') {
    std::wstring text = qzplat::Utf8ToWide(bytes);
    return text.substr(0, text.find(L'\0'));
  }
  std::wstring units;
  for (std::size_t i = 1; i + 3 <= bytes.size(); i += 3) {
    const auto u = (static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                    static_cast<unsigned char>(bytes[i + 2])) & 0x1FFFFF;
    if (u != 0) units += static_cast<wchar_t>(u);
  }
  return units;
}

std::vector<std::wstring> List(const wchar_t* section, const std::wstring& file) {
  std::vector<wchar_t> buf(1 << 16);
  const DWORD n = GetPrivateProfileStringW(section, nullptr, L"", buf.data(),
                                           static_cast<DWORD>(buf.size()), file.c_str());
  std::vector<std::wstring> names;
  std::wstring one;
  for (DWORD i = 0; i < n; ++i) {
    if (buf[i] == L'\0') {
      names.push_back(one);
      one.clear();
    } else {
      one += buf[i];
    }
  }
  return names;
}

std::wstring Get(const std::wstring& section, const std::wstring& key, const std::wstring& file) {
  std::vector<wchar_t> buf(1 << 16);
  const DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), L"\x1F<none>", buf.data(),
                                           static_cast<DWORD>(buf.size()), file.c_str());
  return std::wstring(buf.data(), n);
}

// Every section and key the reader finds, with the value it gives.
std::vector<std::pair<std::pair<std::wstring, std::wstring>, std::wstring>> Everything(const std::wstring& file) {
  std::vector<std::pair<std::pair<std::wstring, std::wstring>, std::wstring>> all;
  for (const std::wstring& s : List(nullptr, file))
    for (const std::wstring& k : List(s.c_str(), file)) all.push_back({{s, k}, Get(s, k, file)});
  return all;
}

std::wstring Trimmed(const std::wstring& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == L' ' || s[b] == L'\t')) ++b;
  while (e > b && (s[e - 1] == L' ' || s[e - 1] == L'\t')) --e;
  return s.substr(b, e - b);
}

bool Same(const std::wstring& a, const std::wstring& b) { return _wcsicmp(Trimmed(a).c_str(), Trimmed(b).c_str()) == 0; }

bool IsUtf8(const std::string& bytes) {
  const std::string body = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
  return qzplat::WideToUtf8(qzplat::Utf8ToWide(body)) == body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view rest = qzfuzz::Bytes(data, size);
  const std::string_view bytes = qzfuzz::TakeUntil(rest, '\0');
  const auto path = qzfuzz::WriteFile("fuzz.ini", bytes);
  const std::wstring file = qzplat::Utf8ToWide(path.string());
  const auto before = Everything(file);
  if (rest.empty()) return 0;

  const std::wstring section = Part(qzfuzz::TakeUntil(rest, '\0'));
  std::optional<std::wstring> key, value;
  if (!rest.empty()) key = Part(qzfuzz::TakeUntil(rest, '\0'));
  if (key && !rest.empty()) value = Part(rest);
  const BOOL done = WritePrivateProfileStringW(section.c_str(), key ? key->c_str() : nullptr,
                                               value ? value->c_str() : nullptr, file.c_str());
  const std::string after = qzfuzz::ReadFile(path);
  if (!done) {
    QZ_FUZZ_CHECK(after == bytes);
    return 0;
  }
  QZ_FUZZ_CHECK(IsUtf8(after) == IsUtf8(std::string(bytes)));
  if (key && value && *value == Trimmed(*value) && value->find_first_of(L"\"'") == std::wstring::npos &&
      !Trimmed(section).empty() && !Trimmed(*key).empty())
    QZ_FUZZ_CHECK(Get(section, *key, file) == *value);
  // Every other key reads as before.
  for (const auto& [name, was] : before) {
    const bool edited = Same(name.first, section) && (!key || Same(name.second, *key));
    if (!edited) QZ_FUZZ_CHECK(Get(name.first, name.second, file) == was);
  }
  return 0;
}
