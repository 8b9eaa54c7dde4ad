#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"
#include "tests/unit/platform_win/temp_dir.h"

namespace {

struct MapCase {
  const wchar_t* path;
  qzplat::PathKind kind;
  DWORD error;
  const char* native;
};

class MapPathTable : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapPathTable, MapsOrRefuses) {
  const MapCase& c = GetParam();
  std::string native = "left over";
  EXPECT_EQ(qzplat::MapPath(c.path, native, c.kind), c.error) << qzplat::WideToUtf8(c.path);
  EXPECT_EQ(native, c.native);
}

using K = qzplat::PathKind;
INSTANTIATE_TEST_SUITE_P(
    Paths, MapPathTable,
    ::testing::Values(
        // A system path with the module's pieces glued on.
        MapCase{L"/opt/qz\\sysdata\\CloudCheckConfig.ini", K::Name, ERROR_SUCCESS, "/opt/qz/sysdata/CloudCheckConfig.ini"},
        // Doubled separators of either kind collapse; a trailing one goes.
        MapCase{L"/opt//qz\\\\Userdata\\块构件图纸\\2010\\", K::Name, ERROR_SUCCESS,
                "/opt/qz/Userdata/\xE5\x9D\x97\xE6\x9E\x84\xE4\xBB\xB6\xE5\x9B\xBE\xE7\xBA\xB8/2010"},
        MapCase{L"\\/\\", K::Name, ERROR_SUCCESS, "/"},
        MapCase{L"rel\\a.ini", K::Name, ERROR_SUCCESS, "rel/a.ini"},
        // Case stays.
        MapCase{L"/QzNoSuchRoot/ABC.Dwg", K::Name, ERROR_SUCCESS, "/QzNoSuchRoot/ABC.Dwg"},
        // Drive letters have no place here.
        MapCase{L"C:\\QZ\\sysdata", K::Name, ERROR_INVALID_DRIVE, ""},
        MapCase{L"d:", K::Name, ERROR_INVALID_DRIVE, ""},
        MapCase{L"", K::Name, ERROR_PATH_NOT_FOUND, ""},
        // Characters no Windows name may hold.
        MapCase{L"/tmp/a:b", K::Name, ERROR_INVALID_NAME, ""},
        MapCase{L"/tmp/a|b", K::Name, ERROR_INVALID_NAME, ""},
        MapCase{L"/tmp/a\"b", K::Name, ERROR_INVALID_NAME, ""},
        MapCase{L"/tmp/a<b>", K::Name, ERROR_INVALID_NAME, ""},
        MapCase{L"/tmp/a\tb", K::Name, ERROR_INVALID_NAME, ""},
        // Wildcards only in the last piece of a pattern.
        MapCase{L"/tmp/*.dwg", K::Name, ERROR_INVALID_NAME, ""},
        MapCase{L"/tmp\\*.dwg", K::Pattern, ERROR_SUCCESS, "/tmp/*.dwg"},
        MapCase{L"/tmp\\a?.*", K::Pattern, ERROR_SUCCESS, "/tmp/a?.*"},
        MapCase{L"/t*p\\a.dwg", K::Pattern, ERROR_INVALID_NAME, ""}));

TEST(MapPath, NativePathIsUtf8AndRoundTrips) {
  const auto native = qzplat::NativePath(L"/tmp\\云检查\\gj_模板");
  ASSERT_TRUE(native.has_value());
  EXPECT_EQ(qzplat::WideFromNative(*native), L"/tmp/云检查/gj_模板");
  EXPECT_FALSE(qzplat::NativePath(L"C:\\x").has_value());
}

class MapPathCase : public TempDirTest {};

TEST_F(MapPathCase, PiecesMatchExistingEntriesRegardlessOfCase) {
  std::filesystem::create_directories(N(L"SysData"));
  WriteBytes(L"SysData/Qzconfig.ini", "x");
  std::string native;
  // Two spellings of one folder meet in it; a new file keeps the case it is given.
  ASSERT_EQ(qzplat::MapPath(W(L"sysdata\\CloudCheckConfig.ini"), native), ERROR_SUCCESS);
  EXPECT_EQ(native, N(L"SysData/CloudCheckConfig.ini").string());
  ASSERT_EQ(qzplat::MapPath(W(L"SYSDATA\\qzconfig.INI"), native), ERROR_SUCCESS);
  EXPECT_EQ(native, N(L"SysData/Qzconfig.ini").string());
  // The last piece of a search pattern is left to the search.
  ASSERT_EQ(qzplat::MapPath(W(L"sysdata\\*.INI"), native, qzplat::PathKind::Pattern), ERROR_SUCCESS);
  EXPECT_EQ(native, N(L"SysData/*.INI").string());
}

TEST(MapPath, DriveRefusalExplainsItself) {
  EXPECT_NE(qzplat::ErrorText(ERROR_INVALID_DRIVE).find(L"drive letter"), std::wstring::npos);
}

}  // namespace
