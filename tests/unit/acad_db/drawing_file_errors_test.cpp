/*
 * Feeds damaged drawing files to readDwgFile and checks the error that each kind of damage gives.
 * SetUp saves a sample drawing and keeps its bytes; a test edits a copy, and Read writes that to
 * disk and loads it into a new database. The file closes with an END line that holds the number of
 * objects and a CRC-32 of the text before it. A test that aims at the parser behind the check sum
 * therefore has to take the body, change it and seal it again.
 */
#include <gtest/gtest.h>

#include "platform/acad/db/crc32.h"
#include "platform/acad/db/drawing_file.h"
#include "tests/unit/acad_db/sample_drawing.h"

using qztest::ReadBytes;
using qztest::TempDir;
using qztest::WriteBytes;

namespace {

// The body with a fresh END line, so that a test can change the body and
// still pass the check sum.
std::string Reseal(std::string body, std::size_t objects) {
  char trailer[64];
  std::snprintf(trailer, sizeof trailer, "END %zu %08X\n", objects, qzplat::Crc32(body.data(), body.size()));
  return body + trailer;
}

// Searches from the back, because the same letters may also occur in the body.
std::string BodyOf(const std::string& file) { return file.substr(0, file.rfind("END ")); }

// Skips the four characters of "END " and reads digits up to the next space, so "END 57 0A1B2C3D"
// gives 57.
std::size_t CountOf(const std::string& file) {
  return static_cast<std::size_t>(std::stoul(file.substr(file.rfind("END ") + 4)));
}

class BrokenFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    AcDbDatabase db;
    qztest::SampleDrawing s(db);
    ASSERT_EQ(db.saveAs(dir.file("good.dwg").c_str()), Acad::eOk);
    good = ReadBytes(dir.path() / "good.dwg");
  }

  // Loads the bytes as a file and returns the status, leaving the reason in message. Each refusal
  // is also checked for an empty database and a message that is not empty, so the tests need not
  // repeat this.
  Acad::ErrorStatus Read(const std::string& bytes) {
    WriteBytes(dir.path() / "bad.dwg", bytes);
    // Starts without default contents, as otherwise the check for an empty database would mean
    // nothing.
    AcDbDatabase db(false, true);
    const Acad::ErrorStatus es = db.readDwgFile(dir.file("bad.dwg").c_str());
    message = db.lastFilerMessage();
    if (es != Acad::eOk) {
      EXPECT_TRUE(db.qzIsEmpty()) << "a refused file leaves nothing half loaded";
    }
    EXPECT_FALSE(es != Acad::eOk && message.empty()) << "a refusal says why";
    return es;
  }

  TempDir dir;
  std::string good;
  std::wstring message;
};

}  // namespace

TEST_F(BrokenFiles, GoodFileReads) { EXPECT_EQ(Read(good), Acad::eOk) << message; }

TEST_F(BrokenFiles, MissingFileIsNotFound) {
  AcDbDatabase db(false, true);
  EXPECT_EQ(db.readDwgFile(dir.file("nothing.dwg").c_str()), Acad::eFileNotFound);
  EXPECT_TRUE(db.qzIsEmpty());
}

TEST_F(BrokenFiles, TruncationAnywhereIsRefused) {
  // The cuts run from an empty file to one that lacks just its last newline, and even that one is
  // refused.
  for (std::size_t cut : {std::size_t(0), std::size_t(3), std::size_t(9), good.size() / 3, good.size() / 2,
                          good.size() - 20, good.size() - 1}) {
    const Acad::ErrorStatus es = Read(good.substr(0, cut));
    EXPECT_NE(es, Acad::eOk) << "cut at " << cut;
  }
  // Half a file is missing its END line, which is reported as an early end of file and not as a
  // bad check sum.
  EXPECT_EQ(Read(good.substr(0, good.size() / 2)), Acad::eEndOfFile);
}

TEST_F(BrokenFiles, ChangedBytesFailTheCheckSum) {
  std::string bad = good;
  const std::size_t at = bad.find("p3 ");
  ASSERT_NE(at, std::string::npos);
  // Puts another digit in place, so the text still parses and only the check sum can tell.
  bad[at + 3] = bad[at + 3] == '1' ? '2' : '1';
  EXPECT_EQ(Read(bad), Acad::eDwgCRCDoesNotMatch);
}

TEST_F(BrokenFiles, NewerVersionAndForeignHeaderAreRefused) {
  std::string newer = good;
  // Replaces the whole first line. The file is sealed again, so the version is the only thing left
  // to object to.
  newer.replace(0, newer.find('\n'), "QZDWG 2");
  EXPECT_EQ(Read(Reseal(BodyOf(newer), CountOf(good))), Acad::eInvalidDwgVersion);
  EXPECT_EQ(Read("AC1024 binary stuff\n"), Acad::eBadDwgHeader);
  // The check sum here is not a computed one, yet the error names the header: the first line is
  // judged before the END line.
  EXPECT_EQ(Read("QZDWG x\nEND 0 00000000\n"), Acad::eBadDwgHeader);
}

TEST_F(BrokenFiles, MalformedBodiesAreRefusedEvenWithAGoodCheckSum) {
  struct Case {
    const char* what;
    std::string from, to;
  };
  // Each row swaps one piece of text for another; "bad number", for example, turns "i 5" into "i
  // x5".
  const Case cases[] = {
      {"unknown class", "{ AcDbLine ", "{ AcDbNoSuchThing "},
      {"abstract class", "{ AcDbLine ", "{ AcDbCurve "},
      {"value of the wrong kind", "\nd ", "\ni "},
      {"bad number", "\ni ", "\ni x"},
      {"bad string escape", "s \"", "s \"\\q"},
      {"bad handle", "\nHO ", "\nHO zz"},
      {"record not closed", "\n}\n{ ", "\n{ "},
  };
  for (const Case& c : cases) {
    std::string body = BodyOf(good);
    // The search starts at the first block table record, which skips what comes before it. If
    // either text is missing the result is npos, and the ASSERT stops the test before the replace.
    const std::size_t at = body.find(c.from, body.find("{ AcDbBlockTable"));
    ASSERT_NE(at, std::string::npos) << c.what;
    body.replace(at, c.from.size(), c.to);
    EXPECT_EQ(Read(Reseal(body, CountOf(good))), Acad::eFilerError) << c.what;
  }
  // A wrong object count in the END line.
  EXPECT_EQ(Read(Reseal(BodyOf(good), CountOf(good) + 1)), Acad::eFilerError);
  // A handle used twice.
  std::string body = BodyOf(good);
  const std::size_t rec = body.find("{ AcDbPoint ");
  // The 3 takes in the closing brace with the newlines around it, so the copy is a complete
  // record.
  const std::size_t end = body.find("\n}\n", rec) + 3;
  body += body.substr(rec, end - rec);
  // The count is raised to match the added record, which leaves the repeated handle as the only
  // error.
  EXPECT_EQ(Read(Reseal(body, CountOf(good) + 1)), Acad::eFilerError);
}

TEST_F(BrokenFiles, InvalidUtf8IsRefused) {
  std::string body = BodyOf(good);
  const std::size_t at = body.find("s \"");
  // Inserted just after the opening quote. The byte C3 starts a two-byte sequence, but 28 is an
  // opening parenthesis and no continuation byte, which would lie between 80 and BF.
  body.insert(at + 3, "\xC3\x28");
  EXPECT_EQ(Read(Reseal(body, CountOf(good))), Acad::eFilerError);
}
