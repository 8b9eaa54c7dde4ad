/*
 * Parses tokenized resource scripts and their headers by recursive descent into a ResourceSet.
 * ParseResourceScript reads and tokenizes the file, then Parser::Run takes one statement at a time
 * until the End token. Each parsing method consumes its tokens from the shared position and
 * returns false on failure, with the file, line and message already stored, so callers just pass
 * false upward. Symbols from #define lines and included headers go into the same set, and must
 * appear before the statements that use them. A failed parse can leave the set partly filled, so
 * the caller should use it only on success.
 */
#include "platform/res/rc_parser.h"

#include <algorithm>
#include <filesystem>

#include "platform/win/commctrl.h"
#include "platform/res/rc_constants.h"
#include "platform/res/rc_lexer.h"
#include "platform/text/crt.h"
#include "platform/text/encoding.h"

namespace qzplat::res {
namespace {

using Kind = RcToken::Kind;

// Keywords match without regard to case. The token must be a Name, so a quoted "BEGIN" is never
// taken for a keyword.
bool Is(const RcToken& t, const wchar_t* name) { return t.kind == Kind::Name && _wcsicmp(t.text.c_str(), name) == 0; }
bool IsBegin(const RcToken& t) { return t.kind == Kind::LBrace || Is(t, L"BEGIN"); }
bool IsEnd(const RcToken& t) { return t.kind == Kind::RBrace || Is(t, L"END"); }

std::wstring Trim(const std::wstring& s) {
  // Cuts blanks and carriage returns from both ends; text made only of those gives an empty
  // string.
  const auto b = s.find_first_not_of(L" \t\r");
  if (b == std::wstring::npos) return {};
  return s.substr(b, s.find_last_not_of(L" \t\r") - b + 1);
}

std::wstring Describe(const RcToken& t) {
  switch (t.kind) {
    case Kind::Name: return L"'" + t.text + L"'";
    case Kind::Number: return L"the number " + t.text;
    case Kind::String: return L"a string";
    case Kind::Comma: return L"','";
    case Kind::Pipe: return L"'|'";
    case Kind::Minus: return L"'-'";
    case Kind::Plus: return L"'+'";
    case Kind::LParen: return L"'('";
    case Kind::RParen: return L"')'";
    case Kind::LBrace: return L"'{'";
    case Kind::RBrace: return L"'}'";
    case Kind::Directive: return L"a '#' line";
    case Kind::End: return L"the end of the file";
  }
  return L"?";
}

// The class and default styles of each control statement.
struct ControlStatement {
  const wchar_t* keyword;
  const wchar_t* className;
  DWORD style;
  // True when the statement carries a text field before its id; EDITTEXT, for one, starts directly
  // with the id.
  bool hasText;
};

// Control adds these styles to WS_CHILD and WS_VISIBLE before reading the script's own. It
// upper-cases the statement and compares exactly, so a new keyword must be entered in capitals.
const ControlStatement kControls[] = {
    {L"LTEXT", L"Static", SS_LEFT | WS_GROUP, true},
    {L"RTEXT", L"Static", SS_RIGHT | WS_GROUP, true},
    {L"CTEXT", L"Static", SS_CENTER | WS_GROUP, true},
    {L"PUSHBUTTON", L"Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    {L"DEFPUSHBUTTON", L"Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {L"PUSHBOX", L"Button", BS_PUSHBOX | WS_TABSTOP, true},
    {L"CHECKBOX", L"Button", BS_CHECKBOX | WS_TABSTOP, true},
    {L"AUTOCHECKBOX", L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {L"RADIOBUTTON", L"Button", BS_RADIOBUTTON, true},
    {L"AUTORADIOBUTTON", L"Button", BS_AUTORADIOBUTTON, true},
    {L"STATE3", L"Button", BS_3STATE | WS_TABSTOP, true},
    {L"AUTO3STATE", L"Button", BS_AUTO3STATE | WS_TABSTOP, true},
    {L"GROUPBOX", L"Button", BS_GROUPBOX, true},
    {L"EDITTEXT", L"Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {L"COMBOBOX", L"ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
    {L"LISTBOX", L"ListBox", LBS_NOTIFY | WS_BORDER, false},
    {L"SCROLLBAR", L"ScrollBar", 0, false},
};

// Class keywords of the CONTROL statement.
const wchar_t* ClassKeyword(const RcToken& t) {
  static const wchar_t* const names[][2] = {{L"BUTTON", L"Button"},       {L"EDIT", L"Edit"},
                                            {L"STATIC", L"Static"},       {L"LISTBOX", L"ListBox"},
                                            {L"SCROLLBAR", L"ScrollBar"}, {L"COMBOBOX", L"ComboBox"}};
  for (const auto& n : names)
    if (Is(t, n[0])) return n[1];
  return nullptr;
}

// Gives the flag of a menu option word, or all bits set when the token is none of them;
// MenuOptions tests for that value to find the end of the list.
UINT MenuOption(const RcToken& t) {
  if (Is(t, L"GRAYED")) return MF_GRAYED;
  if (Is(t, L"INACTIVE")) return MF_DISABLED;
  if (Is(t, L"CHECKED")) return MF_CHECKED;
  if (Is(t, L"MENUBARBREAK")) return MF_MENUBARBREAK;
  if (Is(t, L"MENUBREAK")) return MF_MENUBREAK;
  if (Is(t, L"HELP")) return MF_HELP;
  return 0xFFFFFFFFu;
}

// These words are accepted and dropped wherever they may appear, since nothing in the parsed
// result depends on them.
bool IsMemoryOption(const RcToken& t) {
  for (const wchar_t* n : {L"DISCARDABLE", L"MOVEABLE", L"FIXED", L"PURE", L"IMPURE", L"PRELOAD", L"LOADONCALL", L"SHARED", L"NONSHARED"})
    if (Is(t, n)) return true;
  return false;
}

// Includes of these headers are skipped without opening a file; names they would define are looked
// up through BuiltinSymbol instead.
bool IsSystemHeader(const std::wstring& name) {
  for (const wchar_t* n : {L"afxres.h", L"winres.h", L"windows.h", L"commctrl.h", L"winresrc.h"})
    if (_wcsicmp(n, name.c_str()) == 0) return true;
  return false;
}

// A file name the script may refer to: relative, inside its folder.
bool SafeRelativePath(const std::wstring& raw, std::wstring& normalised) {
  std::wstring p = raw;
  // Both separators become '/', so the checks below need to handle only one.
  std::replace(p.begin(), p.end(), L'\\', L'/');
  // Refuses an empty name, a rooted path and a drive prefix such as "C:".
  if (p.empty() || p[0] == L'/' || (p.size() > 1 && p[1] == L':')) return false;
  std::wstring part;
  // Runs one step past the end so that the last part is checked too. "icons/../a.ico" fails at the
  // part "..", and "icons//a.ico" fails at the empty part between the slashes.
  for (std::size_t i = 0; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == L'/') {
      if (part == L".." || (part.empty() && i != p.size() && i != 0)) return false;
      part.clear();
    } else {
      part += p[i];
    }
  }
  normalised = p;
  return true;
}

// True when path, its symbolic links resolved, lies inside folder (resolved
// too): a link in the resources folder may not lead out of it.
bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::error_code ec;
  // A script named without a folder has an empty parent path, which stands for the current
  // directory. canonical needs an existing path, so a missing target makes the function return
  // false.
  const std::filesystem::path base = std::filesystem::canonical(folder.empty() ? "." : folder, ec);
  if (ec) return false;
  const std::filesystem::path target = std::filesystem::canonical(path, ec);
  if (ec) return false;
  auto b = base.begin();
  auto t = target.begin();
  // Compares whole path components, not characters: for the base /app/res, the target
  // /app/res2/a.ico differs at the third name, although its text begins the same way.
  for (; b != base.end(); ++b, ++t)
    if (t == target.end() || *b != *t) return false;
  // The target must have at least one component beyond the base, so the folder itself does not
  // count as inside.
  return t != target.end();
}

class Parser {
 public:
  // Owns the file name and the tokens, but only refers to the result and the error, which must
  // outlive it.
  Parser(std::wstring file, std::vector<RcToken> tokens, ResourceSet& out, ResourceError& error)
      : file_(std::move(file)), tokens_(std::move(tokens)), out_(out), error_(error) {}

  bool Run() {
    while (Peek().kind != Kind::End) {
      if (!Statement()) return false;
    }
    return true;
  }

 private:
  const RcToken& Peek(std::size_t ahead = 0) const {
    // Clamping to the last token makes any lookahead past the end yield End. This needs a
    // non-empty list, which Tokenize provides by always appending End on success.
    return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
  }
  const RcToken& Next() {
    const RcToken& t = tokens_[pos_];
    // The position never moves past End, so repeated calls there keep returning it; loops that
    // skip tokens must test for End themselves. The token list is not changed while parsing, so
    // references to earlier tokens stay valid after further calls.
    if (pos_ + 1 < tokens_.size()) ++pos_;
    return t;
  }

  bool Fail(const RcToken& at, const std::wstring& message) {
    error_ = ResourceError{file_, at.line, message};
    return false;
  }
  // Reports the token not yet consumed, so callers must use it before they call Next.
  bool Expected(const std::wstring& what) { return Fail(Peek(), L"expected " + what + L", found " + Describe(Peek())); }

  bool Expect(Kind kind, const std::wstring& what) {
    if (Peek().kind != kind) return Expected(what);
    Next();
    return true;
  }
  bool Comma() { return Expect(Kind::Comma, L"','"); }
  bool Begin() {
    if (!IsBegin(Peek())) return Expected(L"BEGIN");
    Next();
    return true;
  }

  std::optional<std::int64_t> Lookup(const std::wstring& name) const {
    // The script's own definitions come first, so they can override a built-in name of the same
    // spelling.
    if (auto it = out_.symbols_.find(name); it != out_.symbols_.end()) return it->second;
    return BuiltinSymbol(name);
  }

  // A signed number or a defined name.
  bool Value(std::int64_t& v) {
    bool negative = false;
    if (Peek().kind == Kind::Minus) {
      negative = true;
      Next();
    }
    const RcToken& t = Peek();
    if (t.kind == Kind::Number) {
      v = t.number;
    } else if (t.kind == Kind::Name) {
      auto s = Lookup(t.text);
      if (!s) return Fail(t, L"unknown id " + t.text);
      v = *s;
    } else if (t.kind == Kind::LParen) {
      // Parentheses recurse, and the sign in front applies to the whole inner value: for -(-5) the
      // inner call gives -5 and the negation here makes it 5. Only a single value fits inside, not
      // a sum.
      Next();
      if (!Value(v)) return false;
      if (!Expect(Kind::RParen, L"')'")) return false;
      if (negative) v = -v;
      return true;
    } else {
      return Expected(L"a number or an id");
    }
    // Reached for a number or a name, whose token is still unconsumed; the parenthesis branch has
    // already consumed its own and returned.
    Next();
    if (negative) v = -v;
    return true;
  }

  bool Int(int& out) {
    std::int64_t v = 0;
    const RcToken& at = Peek();
    if (!Value(v)) return false;
    // Accepts both the signed and the unsigned 32-bit range and folds them onto the same bits, so
    // 0xFFFFFFFF and -1 both give -1.
    if (v < INT32_MIN || v > UINT32_MAX) return Fail(at, L"the number is out of range");
    out = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    return true;
  }

  bool ResourceId(UINT& out) {
    std::int64_t v = 0;
    const RcToken& at = Peek();
    if (!Value(v)) return false;
    // The token was kept before Value moved on, so the error names the line where the id stands.
    if (v < 1 || v > 0xFFFF) return Fail(at, L"a resource id must lie in 1..65535");
    out = static_cast<UINT>(v);
    return true;
  }

  // term { '|' term }, term = [NOT] value: added to, or removed from, bits.
  bool Styles(DWORD& bits) {
    for (;;) {
      bool remove = false;
      if (Is(Peek(), L"NOT")) {
        remove = true;
        Next();
      }
      std::int64_t v = 0;
      if (!Value(v)) return false;
      const DWORD d = static_cast<DWORD>(v);
      // Terms apply from left to right to the bits passed in. With WS_CHILD | WS_VISIBLE on entry,
      // "NOT WS_VISIBLE | WS_TABSTOP" first clears WS_VISIBLE, then adds WS_TABSTOP, leaving
      // WS_CHILD | WS_TABSTOP.
      bits = remove ? (bits & ~d) : (bits | d);
      if (Peek().kind != Kind::Pipe) return true;
      Next();
    }
  }

  bool Text(std::wstring& out) {
    if (Peek().kind != Kind::String) return Expected(L"a string");
    out = Next().text;
    return true;
  }

  bool Count(const RcToken& at) {
    // One counter serves the whole script, and every string of a table counts as a resource of its
    // own.
    if (++resources_ > kMaxResources) return Fail(at, L"too many resources");
    return true;
  }

  // ------------------------------------------------------------ statements

  bool Statement() {
    const RcToken& t = Peek();
    if (t.kind == Kind::Directive) return Directive(Next());
    if (Is(t, L"LANGUAGE")) {
      Next();
      return LanguageName() && Comma() && LanguageName();
    }
    if (Is(t, L"STRINGTABLE")) {
      Next();
      return StringTable();
    }
    if (t.kind != Kind::Name && t.kind != Kind::Number) return Expected(L"a resource");
    // Kept for the line number of the resource and for errors found only after its body is parsed,
    // such as a duplicate id.
    const RcToken& idToken = t;
    UINT id = 0;
    if (!ResourceId(id)) return false;
    const RcToken& type = Peek();
    if (Is(type, L"DIALOG") || Is(type, L"DIALOGEX")) {
      Next();
      // type still refers to the DIALOG or DIALOGEX token, even though Next has moved past it.
      return Dialog(id, Is(type, L"DIALOGEX"), idToken);
    }
    if (Is(type, L"MENU") || Is(type, L"MENUEX")) {
      if (Is(type, L"MENUEX")) return Fail(type, L"MENUEX is not supported; use MENU");
      Next();
      return Menu(id, idToken);
    }
    if (Is(type, L"VERSIONINFO")) {
      Next();
      // Skips the fixed fields in front of the block. The test for End is needed because Next
      // stays on the last token, and the loop would not finish without it.
      while (!IsBegin(Peek())) {
        if (Peek().kind == Kind::End || Peek().kind == Kind::Directive) return Expected(L"BEGIN");
        Next();
      }
      return SkipBlock();
    }
    // These types are refused by name; otherwise they would reach the general branch below, where
    // a block is skipped silently and anything else is taken as a file name.
    for (const wchar_t* unsupported : {L"ACCELERATORS", L"TOOLBAR", L"TEXTINCLUDE", L"DESIGNINFO", L"RCDATA", L"MESSAGETABLE", L"DLGINIT", L"FONT"})
      if (Is(type, unsupported)) return Fail(type, type.text + L" resources are not supported");
    if (type.kind != Kind::Name && type.kind != Kind::Number && type.kind != Kind::String)
      return Expected(L"a resource type");
    std::wstring typeName = type.text;
    if (type.kind == Kind::Number) {
      // Numeric types other than the manifest's become '#' plus the number, so type 300 is stored
      // as "#300".
      typeName = type.number == 24 ? L"RT_MANIFEST" : L"#" + std::to_wstring(type.number);
    }
    // Upper case makes the type part of the lookup key uniform: Bitmap and BITMAP are the same
    // type, and FindFileResource callers need the upper-case form.
    std::transform(typeName.begin(), typeName.end(), typeName.begin(), ::towupper);
    Next();
    while (IsMemoryOption(Peek())) Next();
    if (IsBegin(Peek())) return SkipBlock();  // raw data, unused here
    return FileResourceStatement(id, typeName, idToken);
  }

  bool LanguageName() {
    if (Peek().kind != Kind::Name && Peek().kind != Kind::Number) return Expected(L"a language");
    Next();
    return true;
  }

  bool Directive(const RcToken& t) {
    const std::wstring line = Trim(t.text);
    // An opening parenthesis also ends the directive word, so an argument written directly against
    // it is still split off.
    const std::size_t space = line.find_first_of(L" \t(");
    const std::wstring word = line.substr(0, space);
    const std::wstring rest = space == std::wstring::npos ? L"" : Trim(line.substr(space));
    if (word == L"include") {
      // The length test keeps a lone quote from counting as both the opening and the closing one.
      if (rest.size() < 2 || rest.front() != L'"' || rest.back() != L'"')
        return Fail(t, L"#include takes a file name in quotes");
      const std::wstring name = rest.substr(1, rest.size() - 2);
      if (IsSystemHeader(name)) return true;
      // Only a bare file name is allowed, so headers always come from the script's own folder.
      if (name.find_first_of(L"/\\") != std::wstring::npos || name == L"." || name == L"..")
        return Fail(t, L"#include names a file beside the script");
      const std::filesystem::path folder = std::filesystem::path(WideToUtf8(file_)).parent_path();
      const std::wstring path = Utf8ToWide((folder / WideToUtf8(name)).string());
      std::error_code ec;
      // Applied only when the file exists: ResolvesInside is false for a missing file too, which
      // would hide the more helpful "cannot open the header" message below.
      if (std::filesystem::exists(folder / WideToUtf8(name), ec) && !ResolvesInside(folder, folder / WideToUtf8(name)))
        return Fail(t, L"#include names a file beside the script");
      ResourceError headerError;
      // The header works on a copy that replaces the symbols only on success, so a broken header
      // adds none of its names.
      std::map<std::wstring, int> symbols = out_.symbols_;
      if (!ParseResourceHeader(path, symbols, headerError)) {
        error_ = headerError;
        // A missing header has no line of its own, so the error is moved to the #include line of
        // this script. Errors within the header keep the header's path and line.
        if (error_.line == 0 && headerError.message == L"file not found")
          error_ = ResourceError{file_, t.line, L"cannot open the header \"" + name + L"\""};
        return false;
      }
      out_.symbols_ = std::move(symbols);
      return true;
    }
    if (word == L"pragma") {
      if (rest == L"once") return true;
      // Blanks are removed before comparing, so "code_page( 65001 )" is accepted as well.
      std::wstring compact;
      for (wchar_t c : rest)
        if (c != L' ' && c != L'\t') compact += c;
      if (compact == L"code_page(65001)") return true;
      return Fail(t, L"only #pragma code_page(65001) is supported: the script is UTF-8");
    }
    if (word == L"define") return DefineLine(file_, t.line, rest, out_.symbols_, error_);
    return Fail(t, L"#" + word + L" is not supported");
  }

 public:
  // "#define NAME value" (the part after "define").
  static bool DefineLine(const std::wstring& file, int line, const std::wstring& rest,
                         std::map<std::wstring, int>& symbols, ResourceError& error) {
    std::vector<RcToken> tokens;
    ResourceError lexError;
    if (!Tokenize(file, rest, tokens, lexError)) {
      // The fragment is tokenized alone and its lines count from 1, so the line of the directive
      // is used instead. Tokenizing here also drops a comment after the value.
      error = ResourceError{file, line, lexError.message};
      return false;
    }
    std::size_t i = 0;
    auto fail = [&](const std::wstring& m) {
      error = ResourceError{file, line, m};
      return false;
    };
    if (tokens[i].kind != Kind::Name) return fail(L"#define needs a name");
    const std::wstring name = tokens[i++].text;
    // The name is accepted but not stored, so using it later as a value fails unless it is a
    // built-in symbol.
    if (tokens[i].kind == Kind::End) return true;  // a guard without a value
    bool negative = false;
    int parens = 0;
    // Counts opening parentheses so that the same number must close. For ((-5)) the count rises to
    // 2, the value becomes -5, and the closing loop brings the count back to 0.
    while (tokens[i].kind == Kind::LParen) {
      ++parens;
      ++i;
    }
    if (tokens[i].kind == Kind::Minus) {
      negative = true;
      ++i;
    }
    if (tokens[i].kind != Kind::Number) return fail(L"the value of " + name + L" must be a number");
    std::int64_t v = tokens[i++].number;
    if (negative) v = -v;
    while (parens > 0 && tokens[i].kind == Kind::RParen) {
      --parens;
      ++i;
    }
    // Anything left over is an error, so expressions such as (1+2) or a reference to another name
    // are refused.
    if (parens != 0 || tokens[i].kind != Kind::End) return fail(L"the value of " + name + L" must be a number");
    if (v < INT32_MIN || v > UINT32_MAX) return fail(L"the value of " + name + L" is out of range");
    const int value = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    // Repeating a definition with the same value is allowed, which lets two headers share a name.
    // Values are compared after folding to 32 bits, so 0xFFFFFFFF and -1 count as equal.
    auto [it, added] = symbols.emplace(name, value);
    if (!added && it->second != value) return fail(name + L" is defined twice with different values");
    return true;
  }

 private:
  bool StringTable() {
    while (IsMemoryOption(Peek())) Next();
    // These optional lines are checked for form and then dropped; the strings are stored without a
    // language.
    while (Is(Peek(), L"LANGUAGE") || Is(Peek(), L"CHARACTERISTICS") || Is(Peek(), L"VERSION")) {
      if (Is(Next(), L"LANGUAGE")) {
        if (!LanguageName() || !Comma() || !LanguageName()) return false;
      } else {
        std::int64_t v = 0;
        if (!Value(v)) return false;
      }
    }
    if (!Begin()) return false;
    while (!IsEnd(Peek())) {
      const RcToken& at = Peek();
      std::int64_t v = 0;
      if (!Value(v)) return false;
      if (v < 0 || v > 0xFFFF) return Fail(at, L"a string id must lie in 0..65535");
      const UINT id = static_cast<UINT>(v);
      // The comma between id and text is optional.
      if (Peek().kind == Kind::Comma) Next();
      std::wstring text;
      if (!Text(text)) return false;
      // All string tables of a script fill one map, so an id must be unique across them, not just
      // within its own table.
      if (!out_.strings_.emplace(id, std::move(text)).second)
        return Fail(at, L"string " + std::to_wstring(id) + L" is defined twice");
      if (!Count(at)) return false;
    }
    Next();
    return true;
  }

  bool Dialog(UINT id, bool extended, const RcToken& at) {
    DialogTemplate d;
    d.id = id;
    d.extended = extended;
    d.line = at.line;
    if (!Int(d.x) || !Comma() || !Int(d.y) || !Comma() || !Int(d.cx) || !Comma() || !Int(d.cy)) return false;
    // The help id is read and dropped, and is accepted for DIALOG as well as DIALOGEX.
    if (Peek().kind == Kind::Comma) {  // help id of DIALOGEX
      Next();
      int help = 0;
      if (!Int(help)) return false;
    }
    bool styled = false;
    bool captioned = false;
    while (!IsBegin(Peek())) {
      const RcToken& opt = Next();
      if (Is(opt, L"STYLE")) {
        // STYLE replaces whatever was set before, so a second STYLE line discards the first.
        // EXSTYLE is not reset and adds to its earlier value.
        d.style = 0;
        if (!Styles(d.style)) return false;
        styled = true;
      } else if (Is(opt, L"EXSTYLE")) {
        if (!Styles(d.exStyle)) return false;
      } else if (Is(opt, L"CAPTION")) {
        if (!Text(d.caption)) return false;
        captioned = true;
      } else if (Is(opt, L"FONT")) {
        if (!Int(d.pointSize) || !Comma() || !Text(d.fontName)) return false;
        int ignored = 0;
        // Up to three more numbers may follow the font name; they are checked but not kept.
        for (int k = 0; k < 3 && Peek().kind == Kind::Comma; ++k) {
          Next();
          if (!Int(ignored)) return false;
        }
      } else if (Is(opt, L"MENU")) {
        UINT menu = 0;
        if (!ResourceId(menu)) return false;
        d.menu = menu;
      } else if (Is(opt, L"CLASS")) {
        if (!Text(d.windowClass)) return false;
      } else if (Is(opt, L"LANGUAGE")) {
        if (!LanguageName() || !Comma() || !LanguageName()) return false;
      } else if (Is(opt, L"CHARACTERISTICS") || Is(opt, L"VERSION")) {
        std::int64_t v = 0;
        if (!Value(v)) return false;
      } else if (IsMemoryOption(opt)) {
      } else {
        return Fail(opt, L"expected BEGIN or a dialog option, found " + Describe(opt));
      }
    }
    // The styles implied by other options are added only after all options are read. Added during
    // the loop, they would be lost whenever CAPTION or FONT came before STYLE, which starts again
    // from 0.
    if (!styled) d.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    if (captioned) d.style |= WS_CAPTION;
    if (d.pointSize > 0) d.style |= DS_SETFONT;
    Next();  // BEGIN
    while (!IsEnd(Peek())) {
      // Tested before the next control is parsed, so a dialog may hold exactly kMaxItemsPerDialog
      // controls.
      if (d.items.size() >= kMaxItemsPerDialog) return Fail(Peek(), L"too many controls in the dialog");
      DialogItemTemplate item;
      if (!Control(item)) return false;
      d.items.push_back(std::move(item));
    }
    Next();
    if (!Count(at)) return false;
    // The dialog is stored once its END was read, so a failure inside the body adds nothing to the
    // map.
    if (!out_.dialogs_.emplace(id, std::move(d)).second)
      return Fail(at, L"dialog " + std::to_wstring(id) + L" is defined twice");
    return true;
  }

  // The text of a control: a string, or an image resource's id as a number.
  bool ControlText(std::wstring& text) {
    if (Peek().kind == Kind::String) {
      text = Next().text;
      return true;
    }
    std::int64_t v = 0;
    if (!Value(v)) return false;
    // The id is stored as decimal text: a symbol worth 101 gives "101", the same result as the
    // quoted string "101".
    text = std::to_wstring(v);
    return true;
  }

  bool Rect(DialogItemTemplate& c) {
    return Int(c.x) && Comma() && Int(c.y) && Comma() && Int(c.cx) && Comma() && Int(c.cy);
  }

  bool TrailingStyles(DialogItemTemplate& c) {
    // Both parts are optional, but the extended style can be given only after a style. The values
    // are applied to the control's defaults, so NOT can remove one of them.
    if (Peek().kind != Kind::Comma) return true;
    Next();
    if (!Styles(c.style)) return false;
    if (Peek().kind != Kind::Comma) return true;
    Next();
    return Styles(c.exStyle);
  }

  bool Control(DialogItemTemplate& c) {
    const RcToken& kw = Peek();
    c.line = kw.line;
    if (kw.kind != Kind::Name) return Expected(L"a control or END");
    c.statement = kw.text;
    std::transform(c.statement.begin(), c.statement.end(), c.statement.begin(), ::towupper);
    Next();
    // The base for all controls, set before any script styles are read so that "NOT WS_VISIBLE"
    // can hide a control.
    c.style = WS_CHILD | WS_VISIBLE;
    // The general form has its own order: text, id, class, style, rectangle, then an optional
    // extended style. Here the style comes before the rectangle and is required, so TrailingStyles
    // does not fit.
    if (c.statement == L"CONTROL") {
      if (!ControlText(c.text) || !Comma() || !Int(c.id) || !Comma()) return false;
      if (Peek().kind == Kind::String) {
        c.className = Next().text;
      } else if (const wchar_t* cls = ClassKeyword(Peek())) {
        // An unquoted class must be one of the known keywords; a quoted one is stored as written.
        c.className = cls;
        Next();
      } else {
        return Expected(L"a window class");
      }
      if (!Comma() || !Styles(c.style) || !Comma() || !Rect(c)) return false;
      if (Peek().kind == Kind::Comma) {
        Next();
        if (!Styles(c.exStyle)) return false;
      }
      return true;
    }
    if (c.statement == L"ICON") {
      c.className = L"Static";
      c.style |= SS_ICON;
      if (!ControlText(c.text) || !Comma() || !Int(c.id) || !Comma() || !Int(c.x) || !Comma() || !Int(c.y))
        return false;
      // Size and styles are optional for an icon. Without them cx and cy keep the defaults of the
      // template; once a comma follows the position, both must be given.
      if (Peek().kind == Kind::Comma) {
        Next();
        if (!Int(c.cx) || !Comma() || !Int(c.cy)) return false;
        return TrailingStyles(c);
      }
      return true;
    }
    for (const ControlStatement& s : kControls) {
      if (c.statement != s.keyword) continue;
      c.className = s.className;
      c.style |= s.style;
      // The text and its comma are read only for statements that have them; the rest of the form
      // is shared by the whole table.
      if (s.hasText && (!ControlText(c.text) || !Comma())) return false;
      if (!Int(c.id) || !Comma() || !Rect(c)) return false;
      return TrailingStyles(c);
    }
    return Fail(kw, L"unknown control statement " + kw.text);
  }

  bool Menu(UINT id, const RcToken& at) {
    while (IsMemoryOption(Peek())) Next();
    MenuTemplate m;
    m.id = id;
    m.line = at.line;
    // Begin consumes the opening token and MenuItems the matching END, so the two always go
    // together.
    if (!Begin() || !MenuItems(m.items, 1)) return false;
    if (!Count(at)) return false;
    if (!out_.menus_.emplace(id, std::move(m)).second)
      return Fail(at, L"menu " + std::to_wstring(id) + L" is defined twice");
    return true;
  }

  bool MenuOptions(UINT& flags) {
    for (;;) {
      // Options may be separated by commas or just blanks, so the token after a comma is examined
      // before either is consumed.
      std::size_t skip = Peek().kind == Kind::Comma ? 1 : 0;
      const UINT o = MenuOption(Peek(skip));
      if (o == 0xFFFFFFFFu) {
        // A comma must lead to a known option, or to BEGIN in the case of a popup. Without a
        // comma, an unknown token simply ends the list and is left to the caller.
        if (skip && !IsBegin(Peek(1))) return Fail(Peek(1), L"unknown menu option " + Describe(Peek(1)));
        return true;
      }
      pos_ += skip;
      Next();
      flags |= o;
    }
  }

  bool MenuItems(std::vector<MenuItemTemplate>& items, int depth) {
    // Limits the recursion through nested popups, and so the stack it uses.
    if (depth > kMaxMenuDepth) return Fail(Peek(), L"menus nest too deep");
    while (!IsEnd(Peek())) {
      if (items.size() >= kMaxItemsPerDialog) return Fail(Peek(), L"too many menu items");
      const RcToken& kw = Next();
      MenuItemTemplate item;
      if (Is(kw, L"MENUITEM")) {
        if (Is(Peek(), L"SEPARATOR")) {
          Next();
          item.flags = MF_SEPARATOR;
        } else {
          int id = 0;
          if (!Text(item.text) || !Comma() || !Int(id)) return false;
          // Keeps the low 16 bits, so an id of -1 is stored as 65535.
          item.id = static_cast<UINT>(id) & 0xFFFF;
          if (!MenuOptions(item.flags)) return false;
        }
      } else if (Is(kw, L"POPUP")) {
        if (!Text(item.text)) return false;
        // Set before the options are read, because MenuOptions adds its flags to what is already
        // there.
        item.flags = MF_POPUP;
        if (!MenuOptions(item.flags)) return false;
        // The nested call consumes the popup's own END, so this loop continues with the item after
        // it.
        if (!Begin() || !MenuItems(item.children, depth + 1)) return false;
      } else {
        return Fail(kw, L"expected MENUITEM, POPUP or END, found " + Describe(kw));
      }
      items.push_back(std::move(item));
    }
    Next();
    return true;
  }

  bool FileResourceStatement(UINT id, const std::wstring& type, const RcToken& at) {
    std::wstring raw;
    if (!Text(raw)) return false;
    std::wstring relative;
    // This check looks only at the written path; symbolic links are resolved further down, once
    // the file is known to exist.
    if (!SafeRelativePath(raw, relative))
      return Fail(at, L"the file \"" + raw + L"\" must lie in the resources folder");
    const std::filesystem::path dir = std::filesystem::path(WideToUtf8(file_)).parent_path();
    const std::filesystem::path full = dir / WideToUtf8(relative);
    std::error_code ec;
    // Comes before ResolvesInside so that a missing file gets its own message; that function
    // returns false for both cases.
    if (!std::filesystem::is_regular_file(full, ec))
      return Fail(at, L"the file \"" + raw + L"\" does not exist");
    if (!ResolvesInside(dir, full))
      return Fail(at, L"the file \"" + raw + L"\" must lie in the resources folder");
    FileResource f;
    f.type = type;
    f.id = id;
    f.path = Utf8ToWide(full.string());
    f.line = at.line;
    if (!Count(at)) return false;
    // The key is type and id together, so an icon and a bitmap may share the number 101, but two
    // icons may not.
    if (!out_.files_.emplace(std::make_pair(type, id), std::move(f)).second)
      return Fail(at, type + L" " + std::to_wstring(id) + L" is defined twice");
    return true;
  }

  bool SkipBlock() {
    int depth = 0;
    // Callers make sure that the next token is BEGIN, so the first pass raises the depth to 1 and
    // the loop ends after the matching END. For BEGIN BEGIN END END the depth goes 1, 2, 1, 0.
    do {
      const RcToken& t = Next();
      if (t.kind == Kind::End) return Fail(t, L"END missing");
      if (IsBegin(t)) {
        if (++depth > kMaxBlockDepth) return Fail(t, L"blocks nest too deep");
      } else if (IsEnd(t)) {
        --depth;
      }
    } while (depth > 0);
    return true;
  }

  // Used in error messages and also to find the folder for includes and resource files.
  std::wstring file_;
  std::vector<RcToken> tokens_;
  std::size_t pos_ = 0;
  std::size_t resources_ = 0;
  ResourceSet& out_;
  ResourceError& error_;
};

}  // namespace

bool ParseResourceHeader(const std::wstring& headerPath, std::map<std::wstring, int>& symbols,
                         ResourceError& error) {
  std::wstring text;
  if (!ReadScriptFile(headerPath, text, error)) return false;
  std::vector<RcToken> tokens;
  if (!Tokenize(headerPath, text, tokens, error)) return false;
  for (const RcToken& t : tokens) {
    if (t.kind == Kind::End) break;
    if (t.kind != Kind::Directive) {
      error = ResourceError{headerPath, t.line, L"expected a #define line, found " + Describe(t)};
      return false;
    }
    const std::wstring line = Trim(t.text);
    const std::size_t space = line.find_first_of(L" \t");
    const std::wstring word = line.substr(0, space);
    const std::wstring rest = space == std::wstring::npos ? L"" : Trim(line.substr(space));
    if (word == L"pragma" && rest == L"once") continue;
    if (word != L"define") {
      error = ResourceError{headerPath, t.line, L"#" + word + L" is not supported in a resource header"};
      return false;
    }
    if (!Parser::DefineLine(headerPath, t.line, rest, symbols, error)) return false;
  }
  return true;
}

bool ParseResourceScript(const std::wstring& scriptPath, ResourceSet& out, ResourceError& error) {
  std::wstring text;
  if (!ReadScriptFile(scriptPath, text, error)) return false;
  std::vector<RcToken> tokens;
  if (!Tokenize(scriptPath, text, tokens, error)) return false;
  // Set only after the text was read and tokenized; failures up to here leave the set untouched.
  out.scriptPath_ = scriptPath;
  Parser parser(scriptPath, std::move(tokens), out, error);
  return parser.Run();
}

}  // namespace qzplat::res
