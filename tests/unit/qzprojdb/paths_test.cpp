/*
 * Checks how QzMfc::Fun reads a value from an ini file and splits a string. The ini test runs on a
 * file written anew into a temporary folder and asks for it through a path joined with
 * backslashes. The split test needs no file and compares whole lists of parts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "project_fixture.h"
#include "suite/qzshared/paths/qzmfc_ini.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace qzprojdb_test {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_.path() / "SysData" / "Qzconfig.ini",
               "; comment line\n"
               "[Globe]\r\n"
               "  NoNeedComType = 101;203 \r\n"
               "Quoted=\"  spaced  \"\n"
               "Empty=\n"
               "Marker=\x01\n"
               "名称=墙体\n"
               "Long=" + std::string(5000, 'x') + "\n"
               "[Other]\n"
               "Only=here\n");
  }
  // As the module joins it: the system data path, then a "\" path.
  CString File() const { return Wide(dir_.path()) + L"\\SysData\\Qzconfig.ini"; }
  TempDir dir_;
};

TEST_F(IniTest, TellsAFoundValueFromAMissingOne) {
  const struct { const wchar_t* section; const wchar_t* key; BOOL found; std::wstring value; } cases[] = {
      {L"Globe", L"NoNeedComType", TRUE, L"101;203"},
      {L"globe", L"NONEEDCOMTYPE", TRUE, L"101;203"},
      {L"Globe", L"Quoted", TRUE, L"  spaced  "},
      {L"Globe", L"Empty", TRUE, L""},
      {L"Globe", L"Marker", TRUE, L"\x01"},
      {L"Globe", L"名称", TRUE, L"墙体"},
      {L"Globe", L"Long", TRUE, std::wstring(5000, L'x')},
      {L"Other", L"Only", TRUE, L"here"},
      {L"Globe", L"Only", FALSE, L""},
      {L"Missing", L"NoNeedComType", FALSE, L""},
  };
  for (const auto& c : cases) {
    // The value starts filled, so a miss passes just when the reader clears it. The key "Empty"
    // and a missing key both leave "", and the returned BOOL alone tells them apart.
    CString value = L"left over";
    EXPECT_EQ(QzMfc::Fun::ReadIniFileInfo(c.section, c.key, value, File()), c.found) << CString(c.key).ToUtf8();
    EXPECT_EQ(value.str(), c.value) << CString(c.key).ToUtf8();
  }
  // A file that does not exist must behave like a missing key: FALSE and a cleared value.
  CString value = L"left over";
  EXPECT_FALSE(QzMfc::Fun::ReadIniFileInfo(L"Globe", L"NoNeedComType", value, Wide(dir_.path() / "none.ini")));
  EXPECT_TRUE(value.IsEmpty());
}

std::vector<std::string> Parts(const wchar_t* text, const wchar_t* separator) {
  CStringArray parts;
  const int n = QzMfc::Fun::SplitCString(text, parts, separator);
  EXPECT_EQ(n, parts.GetSize());
  std::vector<std::string> out;
  for (int i = 0; i < parts.GetSize(); ++i) out.push_back(parts[i].ToUtf8());
  return out;
}

TEST(SplitCString, KeepsInnerEmptyPartsAndDropsTheTrailingOne) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Parts(L"3|7|12|", L"|"), (V{"3", "7", "12"}));
  EXPECT_EQ(Parts(L"a\t\tc", L"\t"), (V{"a", "", "c"}));
  EXPECT_EQ(Parts(L"", L"|"), V{});
  // A separator ends a part, and nothing is added after the last one: "|" ends one empty part, and
  // "KL@@" ends "KL" and then the empty part between the two signs.
  EXPECT_EQ(Parts(L"|", L"|"), (V{""}));
  EXPECT_EQ(Parts(L"KL@@", L"@"), (V{"KL", ""}));
  EXPECT_EQ(Parts(L"no separator", L";"), (V{"no separator"}));
  EXPECT_EQ(Parts(L"a::b", L"::"), (V{"a", "b"}));
  // An empty separator leaves the text in one piece.
  EXPECT_EQ(Parts(L"whole", L""), (V{"whole"}));

  CStringArray parts;
  // Split has to empty the array before filling it; if "stale" stayed, parts[0] would not be "1".
  parts.Add(L"stale");
  EXPECT_EQ(QzMfc::Fun::Split(L"1;2", L";", parts), 2);
  EXPECT_EQ(parts[0], CString(L"1"));
}

}  // namespace
}  // namespace qzprojdb_test
