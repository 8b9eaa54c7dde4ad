/*
 * Checks CMemFile over memory it allocates itself and over a caller's buffer, either fixed or
 * growable. Detach hands the memory back and leaves the file empty, and who frees it depends on
 * where it came from.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/mfc_file/mem_file.h"

namespace {

template <class E, class F>
bool Throws(F f) {
  try {
    f();
  } catch (E* e) {
    e->Delete();
    return true;
  }
  return false;
}

TEST(MemFile, GrowsAndDetachesMallocMemory) {
  // Six bytes do not fit into one growth step of four, so the write has to enlarge the memory.
  CMemFile f(4);
  f.Write("abcdef", 6);
  EXPECT_EQ(f.GetLength(), 6u);
  EXPECT_EQ(f.Seek(2, CFile::begin), 2u);
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, 8), 4u);
  EXPECT_STREQ(buf, "cdef");
  // A gap left by a seek past the end reads as zeros.
  f.Seek(8, CFile::begin);
  f.Write("Z", 1);
  EXPECT_EQ(f.GetLength(), 9u);
  BYTE* data = f.Detach();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::memcmp(data, "abcdef\0\0Z", 9), 0);
  std::free(data);
  EXPECT_EQ(f.GetLength(), 0u);
}

TEST(MemFile, AttachedFixedBufferIsTheFile) {
  BYTE block[4] = {'q', 'z', 'd', 'b'};
  CMemFile f(block, 4);
  EXPECT_EQ(f.GetLength(), 4u);
  char buf[5] = {};
  EXPECT_EQ(f.Read(buf, 4), 4u);
  EXPECT_STREQ(buf, "qzdb");
  f.SeekToBegin();
  f.Write("QZ", 2);
  EXPECT_EQ(block[0], 'Q');
  f.SeekToEnd();
  // No growth step was given, so the buffer cannot grow and the write throws without changing the
  // length.
  EXPECT_TRUE(Throws<CMemoryException>([&] { f.Write("x", 1); }));
  EXPECT_EQ(f.GetLength(), 4u);
  EXPECT_EQ(f.Detach(), block);
}

TEST(MemFile, AttachedGrowableBufferMovesWithoutFreeingIt) {
  BYTE block[2] = {'x', 'x'};
  CMemFile f(block, 2, 16);
  EXPECT_EQ(f.GetLength(), 0u);  // a growable attachment starts empty
  f.Write("ab", 2);
  EXPECT_EQ(block[0], 'a');
  f.Write("cd", 2);  // outgrows the caller's buffer
  EXPECT_EQ(f.GetLength(), 4u);
  BYTE* data = f.Detach();
  // The data now lives in new memory that the test must free, while block stays the caller's own.
  EXPECT_NE(data, block);
  EXPECT_EQ(std::memcmp(data, "abcd", 4), 0);
  std::free(data);
}

TEST(MemFile, SeekAndLengthEdges) {
  CMemFile f;
  EXPECT_EQ(f.Read(nullptr, 0), 0u);
  EXPECT_TRUE(Throws<CFileException>([&] { f.Seek(-1, CFile::current); }));
  f.Write("12345", 5);
  f.SetLength(2);
  // Cutting the length pulls the position back from 5 to 2. Growing again fills with zeros and
  // does not bring back the "34".
  EXPECT_EQ(f.GetPosition(), 2u);
  f.SetLength(4);
  f.SeekToBegin();
  char buf[4];
  EXPECT_EQ(f.Read(buf, 4), 4u);
  EXPECT_EQ(std::memcmp(buf, "12\0\0", 4), 0);
  EXPECT_FALSE(f.Open(L"/tmp/x", CFile::modeRead));
  f.Close();
  EXPECT_EQ(f.GetLength(), 0u);
}

}  // namespace
