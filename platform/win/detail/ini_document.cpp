/*
 * Turns the bytes of an INI file into a list of lines, edits that list and writes it back. Parse
 * picks the encoding once for the whole file, and Classify derives a line's kind, name and value
 * from its text. Lookups go from FindSection to FindKey, with SectionEnd as the bound, so keys
 * above the first header are out of reach. Set builds its lines with MakeLine, which marks them
 * edited; Serialize encodes those, copies the raw bytes of the others, and ends by parsing its own
 * output as a check.
 */
#include "platform/win/detail/ini_document.h"

#include <cstdint>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"

namespace qzplat::detail {
namespace {

constexpr std::size_t npos = std::string::npos;

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring Trim(std::wstring_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::wstring(s.substr(b, e - b));
}

bool SameName(std::wstring_view a, std::wstring_view b) {
  return _wcsicmp(Trim(a).c_str(), Trim(b).c_str()) == 0;
}

// Valid UTF-8 comes back unchanged from decoding and encoding; bytes that were altered on the way
// do not compare equal. Pure ASCII passes and so counts as UTF-8.
bool IsUtf8(std::string_view bytes) { return WideToUtf8(Utf8ToWide(bytes)) == bytes; }

// No surrogate and nothing past U+10FFFF: a text that every encoding of
// the file can hold, or refuse, without a replacement character.
bool IsUnicode(std::wstring_view text) {
  for (wchar_t c : text) {
    // Where wchar_t is signed, a negative value becomes a large one here and fails the upper
    // bound: -1 turns into 0xFFFFFFFF.
    const auto u = static_cast<std::uint32_t>(c);
    if ((u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF) return false;
  }
  return true;
}

}  // namespace

void IniDocument::Classify(Line& line) {
  const std::wstring t = Trim(line.text);
  line.kind = Kind::Other;
  line.name.clear();
  line.value.clear();
  if (t.empty() || t[0] == L';') return;
  if (t[0] == L'[') {
    const auto close = t.find(L']');
    line.kind = Kind::Section;
    // Text after the bracket is ignored: "[ Main ] x" has close = 7, so substr(1, 6) is trimmed to
    // "Main". Without a closing bracket the rest of the line is the name.
    line.name = Trim(std::wstring_view(t).substr(1, close == npos ? npos : close - 1));
    return;
  }
  // The first "=" splits the line, so a value may hold more of them: "a=b=c" gives the name "a"
  // and the value "b=c".
  const auto eq = t.find(L'=');
  if (eq == npos) return;
  line.kind = Kind::Key;
  line.name = Trim(std::wstring_view(t).substr(0, eq));
  std::wstring v = Trim(std::wstring_view(t).substr(eq + 1));
  // Trimming comes before unquoting, so blanks inside the quotes survive. The size check keeps a
  // lone quote, which is both first and last character, as the value.
  if (v.size() >= 2 && (v[0] == L'"' || v[0] == L'\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
  line.value = std::move(v);
}

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    doc.bom_ = true;
    bytes.remove_prefix(3);
  }
  doc.encoding_ = IsUtf8(bytes) ? Encoding::Utf8 : Encoding::Cp936;
  bool newlineSeen = false;
  while (!bytes.empty()) {
    const auto lf = bytes.find('\n');
    Line line;
    std::string_view raw = bytes.substr(0, lf);
    if (lf != npos) {
      line.end = (!raw.empty() && raw.back() == '\r') ? "\r\n" : "\n";
      if (line.end.size() == 2) raw.remove_suffix(1);
      // The first line end found is used for lines added later; a file without one keeps the
      // default.
      if (!newlineSeen) doc.newline_ = line.end;
      newlineSeen = true;
    }
    line.raw = std::string(raw);
    if (doc.encoding_ == Encoding::Utf8) line.text = Utf8ToWide(raw);
    else Cp936ToWide(raw, line.text);  // a broken line keeps what could be read
    Classify(line);
    doc.lines_.push_back(std::move(line));
    // A final line end starts no further line: "a\nb\n" gives two lines, and so does "a\nb", where
    // the second has an empty end.
    bytes.remove_prefix(lf == npos ? bytes.size() : lf + 1);
  }
  return doc;
}

std::size_t IniDocument::FindSection(std::wstring_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section)) return i;
  return npos;
}

std::size_t IniDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
  return i;
}

std::size_t IniDocument::FindKey(std::size_t header, std::wstring_view key) const {
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i)
    if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, key)) return i;
  return npos;
}

// nullopt means that the section or key is absent; a line "key=" gives an empty string instead.
std::optional<std::wstring> IniDocument::Value(std::wstring_view section, std::wstring_view key) const {
  const std::size_t header = FindSection(section);
  if (header == npos) return std::nullopt;
  const std::size_t k = FindKey(header, key);
  if (k == npos) return std::nullopt;
  return lines_[k].value;
}

std::vector<std::wstring> IniDocument::SectionNames() const {
  std::vector<std::wstring> names;
  for (const Line& l : lines_)
    if (l.kind == Kind::Section) names.push_back(l.name);
  return names;
}

std::vector<std::wstring> IniDocument::KeyNames(std::wstring_view section) const {
  std::vector<std::wstring> names;
  const std::size_t header = FindSection(section);
  if (header == npos) return names;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i)
    if (lines_[i].kind == Kind::Key) names.push_back(lines_[i].name);
  return names;
}

IniDocument::Line IniDocument::MakeLine(std::wstring text) const {
  Line line;
  line.text = std::move(text);
  line.end = newline_;
  line.edited = true;
  Classify(line);
  return line;
}

// Only the last line can lack an end; text added after it would otherwise run on in the same line.
void IniDocument::EnsureEndBefore(std::size_t index) {
  if (index > 0 && lines_[index - 1].end.empty()) lines_[index - 1].end = newline_;
}

bool IniDocument::Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  const std::wstring entry = Trim(key) + L"=" + std::wstring(value);
  std::size_t header = FindSection(section);
  if (header == npos) {
    EnsureEndBefore(lines_.size());
    lines_.push_back(MakeLine(L"[" + Trim(section) + L"]"));
    lines_.push_back(MakeLine(entry));
    return true;
  }
  const std::size_t k = FindKey(header, key);
  if (k != npos) {
    // The key keeps its spelling in the file.
    const std::wstring kept = lines_[k].name + L"=" + std::wstring(value);
    // The whole text is compared, not the value: "Key = 1" set to 1 becomes "Key=1" and counts as
    // a change.
    if (lines_[k].text == kept) return false;
    Line line = MakeLine(kept);
    // MakeLine gives the document's newline; the old end is put back, so a last line without one
    // stays that way.
    line.end = lines_[k].end;
    lines_[k] = std::move(line);
    return true;
  }
  // After the section's last key, or after its header.
  std::size_t at = header + 1;
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i)
    if (lines_[i].kind == Kind::Key) at = i + 1;
  EnsureEndBefore(at);
  Line line = MakeLine(entry);
  if (at == lines_.size()) line.end = newline_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  return true;
}

// Only the first match goes; a later duplicate in the section is then the one that Value finds.
bool IniDocument::RemoveKey(std::wstring_view section, std::wstring_view key) {
  const std::size_t header = FindSection(section);
  if (header == npos) return false;
  const std::size_t k = FindKey(header, key);
  if (k == npos) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(k));
  return true;
}

// Comments and blank lines up to the next header go with the section.
bool IniDocument::RemoveSection(std::wstring_view section) {
  const std::size_t header = FindSection(section);
  if (header == npos) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
               lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
  return true;
}

// On false, out may hold part of the text and must not be written to the file.
bool IniDocument::Serialize(std::string& out) const {
  out.clear();
  if (bom_) out += "\xEF\xBB\xBF";
  for (const Line& l : lines_) {
    if (!l.edited) {
      out += l.raw;
    } else if (!IsUnicode(l.text)) {
      return false;
    } else if (encoding_ == Encoding::Utf8) {
      out += WideToUtf8(l.text);
    } else {
      std::string bytes;
      if (!WideToCp936(l.text, bytes)) return false;
      out += bytes;
    }
    out += l.end;
  }
  return ReadsBackTheSame(out);
}

// The bytes read again give this document: the same encoding and every
// line's text. A CP936 file whose edit left bytes that read as UTF-8 (the
// one line that was not UTF-8 removed or rewritten) would change the
// meaning of every other line.
bool IniDocument::ReadsBackTheSame(const std::string& bytes) const {
  const IniDocument back = Parse(bytes);
  // A value with a line break is caught here: it is one line in the document but two when read
  // back.
  if (back.encoding_ != encoding_ || back.lines_.size() != lines_.size()) return false;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (back.lines_[i].text != lines_[i].text) return false;
  return true;
}

}  // namespace qzplat::detail
