// An INI file as lines, read and edited with the rules of the profile
// functions (internal). Lines that no edit touches keep their bytes, so a
// rewrite loses nothing, whatever the file's encoding.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qzplat::detail {

class IniDocument {
 public:
  enum class Encoding { Utf8, Cp936 };

  // The file is UTF-8 (a BOM is skipped) or, when its bytes are not valid
  // UTF-8, CP936. Any bytes parse.
  static IniDocument Parse(std::string_view bytes);

  Encoding encoding() const { return encoding_; }

  // Section and key names match regardless of case and of blanks around
  // them; the first section of a name counts, and in it the first key.
  // A value is trimmed of blanks and unquoted when matching quotes enclose it.
  std::optional<std::wstring> Value(std::wstring_view section, std::wstring_view key) const;
  std::vector<std::wstring> SectionNames() const;
  // Empty when the section is absent.
  std::vector<std::wstring> KeyNames(std::wstring_view section) const;

  // Edits; each returns true when the document changed.
  bool Set(std::wstring_view section, std::wstring_view key, std::wstring_view value);
  bool RemoveKey(std::wstring_view section, std::wstring_view key);
  bool RemoveSection(std::wstring_view section);

  // The bytes of the file; false when an edited text cannot be written in the
  // file's encoding (CP936), is not Unicode (a surrogate, a value past
  // U+10FFFF), or the bytes would read back as another encoding or text.
  bool Serialize(std::string& out) const;

 private:
  enum class Kind { Other, Section, Key };
  struct Line {
    std::string raw;         // bytes as read, without the line end
    std::string end;         // "\r\n", "\n" or "" on a last line
    std::wstring text;       // decoded
    bool edited = false;     // text must be encoded again
    Kind kind = Kind::Other;
    std::wstring name;       // section or key name, trimmed
    std::wstring value;      // key value, trimmed and unquoted
  };

  static void Classify(Line& line);
  bool ReadsBackTheSame(const std::string& bytes) const;
  Line MakeLine(std::wstring text) const;
  // The index of the first section of that name, or npos.
  std::size_t FindSection(std::wstring_view section) const;
  // One past the section's last line (its next section, or the end).
  std::size_t SectionEnd(std::size_t header) const;
  std::size_t FindKey(std::size_t header, std::wstring_view key) const;
  void EnsureEndBefore(std::size_t index);

  Encoding encoding_ = Encoding::Utf8;
  bool bom_ = false;
  std::string newline_ = "\r\n";
  std::vector<Line> lines_;
};

}  // namespace qzplat::detail
