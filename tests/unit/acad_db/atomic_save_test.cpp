/*
 * Checks that a save either replaces the drawing file whole or leaves it as it was. Faults are
 * injected into steps of the save through the global SetSaveFault, so the setting has to go back
 * to kNone however a test ends. Further tests cover the .bak copy, refused names and folders,
 * Windows-style paths and temporaries that killed saves left behind. Such temporaries sit beside
 * the drawing, which is why the tests count and look up files in its own folder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/acad/db/atomic_file.h"
#include "tests/unit/acad_db/sample_drawing.h"

using qztest::ReadBytes;
using qztest::TempDir;

namespace {
// Clears the fault on scope exit. A failing ASSERT returns from the test at once, and a fault left
// set would make saves in later tests fail.
struct FaultReset {
  ~FaultReset() { qzplat::SetSaveFault(qzplat::SaveFault::kNone); }
};

// Names that start with a dot are counted too, so a hidden temporary shows up in the number.
int FilesIn(const std::filesystem::path& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}
}  // namespace

TEST(AtomicSave, AFailedSaveLeavesTheOldFileWhole) {
  TempDir dir;
  AcDbDatabase db;
  qztest::SampleDrawing s(db);
  // Saved without a backup, so that the drawing is the only file in the folder and the count of 1
  // below holds.
  ASSERT_EQ(db.saveAs(dir.file("floor_2.dwg").c_str(), false), Acad::eOk);
  const std::string before = ReadBytes(dir.path() / "floor_2.dwg");
  // Changes the content, so that a save which got through would produce different bytes.
  qztest::Append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1)));

  FaultReset reset;
  for (auto fault : {qzplat::SaveFault::kCreateTemp, qzplat::SaveFault::kWrite, qzplat::SaveFault::kFlush,
                     qzplat::SaveFault::kRename}) {
    qzplat::SetSaveFault(fault);
    EXPECT_EQ(db.saveAs(dir.file("floor_2.dwg").c_str(), false), Acad::eFileAccessErr) << static_cast<int>(fault);
    EXPECT_FALSE(db.lastFilerMessage().empty());
    EXPECT_EQ(ReadBytes(dir.path() / "floor_2.dwg"), before) << "the old file is byte for byte as it was";
    EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary file is left";
  }
  // The guard acts only when the test ends, so the fault has to be cleared here for the last save
  // to succeed.
  qzplat::SetSaveFault(qzplat::SaveFault::kNone);
  ASSERT_EQ(db.saveAs(dir.file("floor_2.dwg").c_str(), false), Acad::eOk);
  EXPECT_NE(ReadBytes(dir.path() / "floor_2.dwg"), before);
}

TEST(AtomicSave, BackupKeepsThePreviousFile) {
  TempDir dir;
  AcDbDatabase db;
  ASSERT_EQ(db.saveAs(dir.file("d.dwg").c_str(), true), Acad::eOk);
  const std::string first = ReadBytes(dir.path() / "d.dwg");
  qztest::Append(db, new AcDbPoint());
  // save() takes no name and reuses the one from saveAs. It moves the earlier content to d.bak,
  // with .bak in place of .dwg.
  ASSERT_EQ(db.save(), Acad::eOk);
  EXPECT_EQ(ReadBytes(dir.path() / "d.bak"), first);
  EXPECT_NE(ReadBytes(dir.path() / "d.dwg"), first);
}

TEST(AtomicSave, ASaveWithoutNameOrFolderIsRefused) {
  TempDir dir;
  AcDbDatabase db;
  // This has to run before any saveAs succeeds, since that would give the database a name.
  EXPECT_EQ(db.save(), Acad::eNoFileName);
  EXPECT_EQ(db.saveAs(L""), Acad::eNoFileName);
  EXPECT_EQ(db.saveAs(dir.file("no/such/folder/x.dwg").c_str()), Acad::eFileAccessErr);
}

TEST(DrawingPaths, BackslashesAndCaseAreTheTargets) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Userdata" / "Blocks");
  AcDbDatabase db;
  // The folders are spelled in another case than on disk, and the file name has no extension: the
  // save finds the existing folders and adds .dwg.
  std::wstring winPath = dir.path().wstring() + L"\\userdata\\BLOCKS\\块构件1";
  ASSERT_EQ(db.saveAs(winPath.c_str()), Acad::eOk) << db.lastFilerMessage();
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Userdata" / "Blocks" / "块构件1.dwg"));
  AcDbDatabase back(false, true);
  EXPECT_EQ(back.readDwgFile((dir.path().wstring() + L"\\USERDATA\\blocks\\块构件1.DWG").c_str()), Acad::eOk);
}

// A save killed before its rename leaves its temporary; the next open or
// save of the same drawing removes it, and leaves other files and a
// temporary that a running save holds alone.
TEST(AtomicSave, StaleTemporariesGoAtTheNextOpenOrSave) {
  TempDir dir;
  AcDbDatabase db;
  ASSERT_EQ(db.saveAs(dir.file("floor_2.dwg").c_str(), false), Acad::eOk);
  // Names the temporaries of floor_2.dwg. Those with six characters after the dash are swept,
  // while long-name, with nine, is left alone.
  const auto temp = [&](const char* suffix) { return dir.path() / (std::string(".floor_2.dwg.tmp-") + suffix); };
  qztest::WriteBytes(temp("aB3x9Q"), "half a drawing");
  qztest::WriteBytes(dir.path() / ".floor_3.dwg.tmp-aB3x9Q", "another drawing's");
  qztest::WriteBytes(dir.path() / ".floor_2.dwg.tmp-long-name", "not a temporary");
  AcDbDatabase reader(false, true);
  ASSERT_EQ(reader.readDwgFile(dir.file("floor_2.dwg").c_str()), Acad::eOk);
  EXPECT_FALSE(std::filesystem::exists(temp("aB3x9Q")));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / ".floor_3.dwg.tmp-aB3x9Q"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / ".floor_2.dwg.tmp-long-name"));

  // One that a save in progress holds locked stays.
  qztest::WriteBytes(temp("held00"), "being written");
  // A lock from flock belongs to the open file description, so this separate open conflicts with
  // the one made by the save, even within one process.
  const int held = ::open(temp("held00").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  qztest::WriteBytes(temp("left00"), "killed save");
  // The earlier sweep came from a read, this one from a save. That left00 goes shows the sweep
  // ran, so held00 stayed because of its lock.
  ASSERT_EQ(db.saveAs(dir.file("floor_2.dwg").c_str(), false), Acad::eOk);
  EXPECT_TRUE(std::filesystem::exists(temp("held00")));
  EXPECT_FALSE(std::filesystem::exists(temp("left00")));
  ::close(held);
}
