// The resource-script reader: what it reads, and errors that name the file
// and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/win/commctrl.h"
#include "platform/res/rc_parser.h"
#include "platform/text/encoding.h"
#include "tests/unit/mfc/ui_test_support.h"

namespace {

using qzplat::res::ParseResourceScript;
using qzplat::res::ResourceError;
using qzplat::res::ResourceSet;

// Gives each test a folder of its own for the scripts and headers it writes. Write puts a file
// there and returns its path in the form the reader takes. ErrorOf builds on it: it writes the
// script, expects the reader to fail and hands back the message, so a test can compare the whole
// text. TearDown removes the folder with all that is in it.
class ScriptFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs that go on at the same time out of each other's
    // files.
    dir_ = std::filesystem::temp_directory_path() /
           ("qz_rc_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::wstring Write(const std::string& name, const std::string& utf8) {
    // Binary mode keeps the bytes as given, so line ends and a byte such as \xff reach the reader
    // unchanged. The temporary stream closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(dir_ / name, std::ios::binary) << utf8;
    return qzplat::Utf8ToWide((dir_ / name).string());
  }

  // The error text of a script that must fail, with the path cut to its name.
  std::string ErrorOf(const std::string& script) {
    // The same name is used again for each call, so one script replaces the last.
    const std::wstring path = Write("test.rc", script);
    ResourceSet set;
    ResourceError error;
    // EXPECT does not leave the function, so a text is still returned and compared when the reader
    // wrongly succeeds.
    EXPECT_FALSE(ParseResourceScript(path, set, error)) << script;
    std::string text = qzplat::WideToUtf8(error.Text());
    const std::string dir = dir_.string() + "/";
    // The cut is made only when the message begins with the folder. An error inside a header
    // therefore comes out as "ids.h:2: ...", with the header's name in place of the script's.
    if (text.rfind(dir, 0) == 0) text.erase(0, dir.size());
    return text;
  }

  std::filesystem::path dir_;
};

TEST(ResourceScript, TheTestScriptReadsWithItsDialogsMenusStringsAndPictures) {
  ResourceSet set;
  ResourceError error;
  // Without a read script the lookups below mean nothing, so the test stops here and shows the
  // reader's own message.
  ASSERT_TRUE(ParseResourceScript(uitest::FixturePath("ui_test.rc"), set, error)) << qzplat::WideToUtf8(error.Text());

  const auto* value = set.FindDialog(IDD_VALUE);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->caption, L"回填土厚度");
  EXPECT_EQ(value->fontName, L"宋体");
  EXPECT_EQ(value->pointSize, 9);
  // The mask picks out the two bits in question; other style bits may be set as well.
  EXPECT_EQ(value->style & (WS_CAPTION | DS_SETFONT), WS_CAPTION | DS_SETFONT);
  ASSERT_EQ(value->items.size(), 5u);
  const auto& edit = value->items[1];
  EXPECT_EQ(edit.className, L"Edit");
  EXPECT_EQ(edit.id, IDC_VALUE);
  // The statement's defaults stay beside the given style.
  EXPECT_EQ(edit.style & (WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL),
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL);
  // The button type is a number in the low bits and not a set of flags, so it is cut out with its
  // mask and compared as a whole.
  EXPECT_EQ(value->items[3].style & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));

  const auto* controls = set.FindDialog(IDD_CONTROLS);
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(controls->items[2].className, L"CGridCtrl");
  EXPECT_EQ(controls->items[6].text, L"300");           // a picture static names its bitmap
  EXPECT_EQ(controls->items[7].style & WS_VISIBLE, 0u);  // NOT WS_VISIBLE

  const auto* menu = set.FindMenu(IDR_POPUP);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 1u);
  const auto& popup = menu->items[0].children;
  ASSERT_EQ(popup.size(), 5u);
  EXPECT_EQ(popup[1].flags & MF_SEPARATOR, MF_SEPARATOR);
  EXPECT_EQ(popup[3].id, static_cast<UINT>(ID_PASTE));
  EXPECT_EQ(popup[3].flags & MF_GRAYED, MF_GRAYED);
  // at() throws if the nested pop-up came out empty, where plain indexing would read past the end.
  EXPECT_EQ(popup[4].children.at(0).text, L"复制至楼层...");

  // Menu 100 and dialog 100 are different resources.
  EXPECT_NE(set.FindDialog(100), nullptr);
  // The lookup gives a pointer that is null for a missing id, so it is checked before the next
  // line follows it.
  ASSERT_NE(set.FindString(IDS_HELLO), nullptr);
  EXPECT_EQ(*set.FindString(IDS_HELLO), L"你好，\"世界\"\n");
  const auto* logo = set.FindFile(L"BITMAP", IDB_LOGO);
  ASSERT_NE(logo, nullptr);
  // The entry keeps a path and not the picture's bytes; the check shows that it leads to a file.
  EXPECT_TRUE(std::filesystem::exists(qzplat::WideToUtf8(logo->path)));
  // Names from the header stay available after reading, so a value can be looked up by its symbol.
  EXPECT_EQ(set.Symbol(L"IDC_TREE"), IDC_TREE);
}

TEST(ResourceScript, TheModulesOwnScriptReads) {
  ResourceSet set;
  ResourceError error;
  const std::wstring path = qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc");
  ASSERT_TRUE(ParseResourceScript(path, set, error)) << qzplat::WideToUtf8(error.Text());
  const auto* menu = set.FindMenu(210);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 2u);
  EXPECT_EQ(menu->items[0].text, L"编辑其他项目");
  EXPECT_EQ(menu->items[0].children.size(), 6u);
  EXPECT_EQ(menu->items[1].children.at(2).id, 32774u);
}

TEST_F(ScriptFiles, ErrorsNameTheFileAndTheLine) {
  const std::string head = "#include \"ids.h\"\n";
  // The header is written once and serves all the cases. It defines just these two names, so IDC_Y
  // and IDD_B are unknown.
  Write("ids.h", "#define IDD_A 10\n#define IDC_X 11\n");
  struct Case {
    std::string script;
    std::string error;
  } cases[] = {
      {head + "IDD_A DIALOGEX 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"a\" IDC_X, 1, 1, 1, 1\nEND\n",
       "test.rc:4: expected ',', found 'IDC_X'"},
      {head + "IDD_A DIALOGEX 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"a\", IDC_Y, 1, 1, 1, 1\nEND\n",
       "test.rc:4: unknown id IDC_Y"},
      {head + "IDD_B MENU\nBEGIN\nEND\n", "test.rc:2: unknown id IDD_B"},
      {head + "\nIDD_A DIALOGEX 0, 0, 10, 10\nCAPTION \"open\nBEGIN\nEND\n", "test.rc:4: unterminated string"},
      {head + "IDD_A DIALOGEX 0, 0, 10, 10\nBEGIN\n  FROB 1, 2\nEND\n", "test.rc:4: unknown control statement FROB"},
      {head + "IDD_A DIALOGEX 0, 0, 10, 10\nBEGIN\n", "test.rc:4: expected a control or END, found the end of the file"},
      {head + "IDD_A MENU\nBEGIN\n MENUITEM \"a\", IDC_X, WIGGLY\nEND\n", "test.rc:4: unknown menu option 'WIGGLY'"},
      {head + "IDD_A DIALOG 0,0,1,1\nBEGIN\nEND\nIDD_A DIALOG 0,0,1,1\nBEGIN\nEND\n", "test.rc:5: dialog 10 is defined twice"},
      {head + "IDD_A PNG \"../secret.png\"\n", "test.rc:2: the file \"../secret.png\" must lie in the resources folder"},
      {head + "IDD_A PNG \"missing.png\"\n", "test.rc:2: the file \"missing.png\" does not exist"},
      {"#include \"../ids.h\"\n", "test.rc:1: #include names a file beside the script"},
      {"#include \"nothere.h\"\n", "test.rc:1: cannot open the header \"nothere.h\""},
      {"#pragma code_page(936)\n", "test.rc:1: only #pragma code_page(65001) is supported: the script is UTF-8"},
      {"#if 1\n", "test.rc:1: #if is not supported"},
      {"STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n", "test.rc:4: string 1 is defined twice"},
      {"1 ACCELERATORS\nBEGIN\nEND\n", "test.rc:1: ACCELERATORS resources are not supported"},
      {"0 DIALOG 0,0,1,1\nBEGIN\nEND\n", "test.rc:1: a resource id must lie in 1..65535"},
      {"1 DIALOG 0,0,1,1\nSTYLE WS_CHILD | BOGUS_STYLE\nBEGIN\nEND\n", "test.rc:2: unknown id BOGUS_STYLE"},
      {"/* never closed\n", "test.rc:1: unterminated comment"},
      {"1 DIALOG 0,0,1,1\nCAPTION \"a\\q\"\nBEGIN\nEND\n", "test.rc:2: unknown escape \\q in a string"},
      {"\n\nbad\xff\n", "test.rc:3: the text is not UTF-8"},
  };
  // The script is added to the output, since the cases share this one check.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.script), c.error) << c.script;
}

TEST_F(ScriptFiles, HeaderErrorsNameTheHeader) {
  Write("ids.h", "#define IDD_A 10\n#define IDD_A 12\n");
  EXPECT_EQ(ErrorOf("#include \"ids.h\"\n"), "ids.h:2: IDD_A is defined twice with different values");
  Write("ids.h", "#define IDD_A ten\n");
  EXPECT_EQ(ErrorOf("#include \"ids.h\"\n"), "ids.h:1: the value of IDD_A must be a number");
  Write("ids.h", "int x\n");
  EXPECT_EQ(ErrorOf("#include \"ids.h\"\n"), "ids.h:1: expected a #define line, found 'int'");
}

// A picture or header in the resources folder that is a symbolic link out of
// it is refused as a path that climbs out would be; a link that stays
// inside is read.
TEST_F(ScriptFiles, SymbolicLinksOutOfTheFolderAreRefused) {
  // The folder lies beside the fixture's own and not in it, so the links lead truly outside;
  // TearDown does not reach it, and the test removes it itself.
  const std::filesystem::path outside = dir_.string() + "_outside";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "secret.png", std::ios::binary) << "secret";
  std::ofstream(outside / "ids.h", std::ios::binary) << "#define IDD_A 10\n";
  std::filesystem::create_symlink(outside / "secret.png", dir_ / "pic.png");
  // Here a folder is the link. "sub/secret.png" has no ".." and ends in an ordinary file, so only
  // following the whole path shows that it leaves the folder.
  std::filesystem::create_directory_symlink(outside, dir_ / "sub");
  std::filesystem::create_symlink(outside / "ids.h", dir_ / "ids.h");
  EXPECT_EQ(ErrorOf("1 PNG \"pic.png\"\n"), "test.rc:1: the file \"pic.png\" must lie in the resources folder");
  EXPECT_EQ(ErrorOf("1 PNG \"sub/secret.png\"\n"),
            "test.rc:1: the file \"sub/secret.png\" must lie in the resources folder");
  // A header gets the same message as one named with "../", although its name looks like that of a
  // file beside the script.
  EXPECT_EQ(ErrorOf("#include \"ids.h\"\n"), "test.rc:1: #include names a file beside the script");

  std::ofstream(dir_ / "real.png", std::ios::binary) << "png";
  // Both the link and its target are in the folder, so this one must be read: being a link is not
  // the reason for a refusal.
  std::filesystem::create_symlink(dir_ / "real.png", dir_ / "alias.png");
  ResourceSet set;
  ResourceError error;
  EXPECT_TRUE(ParseResourceScript(Write("ok.rc", "1 PNG \"alias.png\"\n"), set, error))
      << qzplat::WideToUtf8(error.Text());
  std::filesystem::remove_all(outside);
}

TEST_F(ScriptFiles, OversizedScriptsAreRefused) {
  // One byte over the limit is the smallest size that must fail. The message has no line number
  // because it concerns the file as a whole.
  const std::string big(qzplat::res::kMaxScriptBytes + 1, ' ');
  EXPECT_EQ(ErrorOf(big), "test.rc: the file is larger than 4 MiB");
}

TEST_F(ScriptFiles, ABrokenModuleScriptLeavesTheModuleWithoutResources) {
  const std::wstring path = Write("broken.rc", "1 DIALOG 0,0,1,1\nBEGIN\n");
  // The number only serves as a key that ties the script to a module; no module is loaded for it.
  auto* module = reinterpret_cast<HINSTANCE>(0x5150);
  qzplat::res::SetResourceScript(module, path);
  qzplat::res::ResourceError error;
  // The failure shows in two ways, a null result and the filled error.
  EXPECT_EQ(qzplat::res::ResourcesOf(module, &error), nullptr);
  EXPECT_EQ(error.line, 3);
  const auto errors = qzplat::res::ResourceLoadErrors();
  // The list may hold errors of earlier loads too, so the newest entry, at the back, is the one to
  // compare.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find(L"broken.rc:3:"), std::wstring::npos);
  // The broken script's path is replaced, because TearDown deletes the file while the module's
  // setting is no part of the fixture.
  qzplat::res::SetResourceScript(module, L"");
}

TEST(ResourceStrings, LoadStringReadsTheStringTable) {
  uitest::UseTestResources();
  CString s;
  ASSERT_TRUE(s.LoadString(IDS_HELLO));
  EXPECT_EQ(s, CString(L"你好，\"世界\"\n"));
  // An id that is not in the string table makes the load fail.
  EXPECT_FALSE(s.LoadString(4711));
}

}  // namespace
