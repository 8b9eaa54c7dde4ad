#include <gtest/gtest.h>

#include "platform/text/cstring.h"
#include "platform/text/crt.h"

TEST(CStringFormat, WideStringArgumentsAndNumbers) {
  CString name(L"首层");
  CString s;
  s.Format(L"%10s层", name);
  EXPECT_EQ(s, CString(L"        首层层"));
  s.Format(L"求和=%s", L"3.5");
  EXPECT_EQ(s, CString(L"求和=3.5"));
  s.Format(L"%.5f|%d|%s%d", 1.0000051, -7, L"A", 3);
  EXPECT_EQ(s, CString(L"1.00001|-7|A3"));
}

TEST(Crt, LeadingNumberRules) {
  EXPECT_EQ(_wtoi(L"  -12abc"), -12);
  EXPECT_EQ(_wtoi(L"x1"), 0);
  EXPECT_DOUBLE_EQ(_wtof(L" 1.5e2x"), 150.0);
  EXPECT_DOUBLE_EQ(_wtof(L"0x10"), 0.0);
  EXPECT_DOUBLE_EQ(_wtof(L"inf"), 0.0);
  EXPECT_DOUBLE_EQ(_wtof(L"2e"), 2.0);
}
