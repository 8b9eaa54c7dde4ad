// Every drawing the reader accepts is written back to a file the reader
// accepts again, with the same text: recovery copies and saves of an opened
// drawing can always be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/acad/db/database.h"
#include "platform/acad/db/drawing_file.h"
#include "platform/text/encoding.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<fs::path> DrawingsIn(const fs::path& dir) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file()) found.push_back(e.path());
  return found;
}

}  // namespace

TEST(DrawingRoundTrip, EveryAcceptedDrawingRereadsToTheSameText) {
  std::vector<fs::path> files = DrawingsIn(fs::path(QZ_SOURCE_DIR) / "tests/fuzz/corpus/drawing_file");
  for (const fs::path& p : DrawingsIn(fs::path(QZ_BINARY_DIR) / "samples/project"))
    if (p.extension() == ".dwg") files.push_back(p);
  ASSERT_FALSE(files.empty());
  int accepted = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    AcDbDatabase first(false, true);
    std::wstring message;
    if (qzDrawingFromText(Bytes(file), first, message) != Acad::eOk) continue;
    ++accepted;
    std::string written;
    ASSERT_EQ(qzDrawingToText(first, written, message), Acad::eOk) << qzplat::WideToUtf8(message);
    AcDbDatabase second(false, true);
    ASSERT_EQ(qzDrawingFromText(written, second, message), Acad::eOk) << qzplat::WideToUtf8(message);
    std::string again;
    ASSERT_EQ(qzDrawingToText(second, again, message), Acad::eOk);
    EXPECT_EQ(again, written);
  }
  EXPECT_GT(accepted, 0);
}

// A text cannot hold a NUL character (the host's texts end at one): the
// reader refuses the escape instead of keeping a text cut short.
TEST(DrawingRoundTrip, AnEscapedNulIsRefused) {
  const fs::path fixture = fs::path(QZ_SOURCE_DIR) / "tests/fuzz/corpus/drawing_file/regression-nul-in-text.dwg";
  const std::string text = Bytes(fixture);
  ASSERT_NE(text.find("\\x00"), std::string::npos);
  AcDbDatabase db(false, true);
  std::wstring message;
  EXPECT_EQ(qzDrawingFromText(text, db, message), Acad::eFilerError);
  EXPECT_NE(message.find(L"NUL"), std::wstring::npos) << qzplat::WideToUtf8(message);
}
