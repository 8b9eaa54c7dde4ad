/*
 * Passes text through the clipboard in both directions: the qzplat helpers act as the world
 * outside, and the Win32 calls act as the program. A Win32 user must open the clipboard, work on
 * it and close it again, and a second thread is refused in between. A block handed over with
 * SetClipboardData belongs to the clipboard from then on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "platform/win/clipboard.h"
#include "platform/win/global_memory.h"
#include "platform/win/winerror.h"

namespace {

// The clipboard outlives a single test, so it is reset on both sides of each one.
class Clipboard : public ::testing::Test {
 protected:
  void SetUp() override { qzplat::ResetClipboard(); }
  void TearDown() override { qzplat::ResetClipboard(); }

  // What the module's paste code does.
  static std::wstring Paste() {
    std::wstring text;
    // This marker keeps a failed open apart from an empty clipboard, which gives an empty string.
    if (!OpenClipboard(nullptr)) return L"<not opened>";
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* p = static_cast<const wchar_t*>(GlobalLock(h))) {
        // The text is copied while the block is locked. The handle still belongs to the clipboard,
        // so it is not freed here.
        text = p;
        GlobalUnlock(h);
      }
    }
    CloseClipboard();
    return text;
  }
};

TEST_F(Clipboard, TextSetOutsideIsPasted) {
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_EQ(Paste(), L"");
  qzplat::SetClipboardText(L"010101001\t平整场地\tm2\r\n010101002\t挖土方\tm3\r\n");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_EQ(Paste(), L"010101001\t平整场地\tm2\r\n010101002\t挖土方\tm3\r\n");
}

TEST_F(Clipboard, CopyThroughTheKernelIsSeenOutside) {
  const std::wstring text = L"墙\t梁";
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(h), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  // GlobalUnlock returns FALSE once the lock count reaches zero, so FALSE is the good result here.
  EXPECT_FALSE(GlobalUnlock(h));
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), h);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(qzplat::ClipboardText(), text);

  // The next copy frees the block the clipboard held.
  qzplat::SetClipboardText(L"x");
  EXPECT_FALSE(qzplat::IsGlobalBlock(h));
}

TEST_F(Clipboard, CallsNeedTheClipboardOpen) {
  EXPECT_FALSE(CloseClipboard());
  EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  // A refused block stays with the caller, which is why the test frees h itself further down.
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);

  ASSERT_TRUE(OpenClipboard(nullptr));
  int notABlock = 0;
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, &notABlock), nullptr);
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);
  CloseClipboard();
  EXPECT_EQ(GlobalFree(h), nullptr);
  EXPECT_EQ(GlobalFree(h), h);  // a second free is refused, not a crash
}

TEST_F(Clipboard, AnotherThreadWaitsForTheHolder) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  BOOL other = TRUE;
  DWORD error = 0;
  // Joining at once means other and error are written before they are checked.
  std::thread([&] {
    other = OpenClipboard(nullptr);
    error = GetLastError();
  }).join();
  EXPECT_FALSE(other);
  EXPECT_EQ(error, ERROR_ACCESS_DENIED);
  CloseClipboard();
  std::thread([&] {
    other = OpenClipboard(nullptr);
    CloseClipboard();
  }).join();
  EXPECT_TRUE(other);
}

TEST_F(Clipboard, TextStopsAtTheBlockEvenWithoutAZero) {
  // The block has room for exactly two characters, so the reader must take its limit from the
  // block size.
  HGLOBAL h = GlobalAlloc(GMEM_FIXED, 2 * sizeof(wchar_t));
  auto* p = static_cast<wchar_t*>(GlobalLock(h));
  p[0] = L'a';
  p[1] = L'b';  // no terminating zero
  GlobalUnlock(h);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, h);
  CloseClipboard();
  EXPECT_EQ(qzplat::ClipboardText(), L"ab");
}

}  // namespace
