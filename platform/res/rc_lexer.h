// Tokens of a resource script or its header: names, numbers, strings,
// punctuation and preprocessor lines, each with its line number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/res/resource_error.h"

namespace qzplat::res {

struct RcToken {
  enum class Kind { Name, Number, String, Comma, Pipe, Minus, Plus, LParen, RParen, LBrace, RBrace, Directive, End };
  Kind kind = Kind::End;
  std::wstring text;       // the name, the string's value, or the directive line
  std::int64_t number = 0;
  int line = 0;
};

// Reads a file as UTF-8 (a leading byte-order mark is allowed) into wide
// text; false, with the error, for a missing, oversized or non-UTF-8 file.
bool ReadScriptFile(const std::wstring& path, std::wstring& text, ResourceError& error);

// Splits text into tokens. Strings take "" and \" for a quote and \n, \t,
// \\ escapes and may not span lines; // and /* */ are comments; a line
// whose first character is '#' is one Directive token.
bool Tokenize(const std::wstring& file, const std::wstring& text, std::vector<RcToken>& tokens,
              ResourceError& error);

}  // namespace qzplat::res
