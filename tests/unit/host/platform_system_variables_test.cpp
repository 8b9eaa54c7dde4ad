/*
 * Exercises reading, writing and releasing system variables, then the point transforms that depend
 * on them. A resbuf carries a value in either direction, and its restype says which member of
 * resval holds it, so the tests check the type before they trust the value. The variables live in
 * one shared instance which the fixture resets around every test, so a value assigned in one test
 * cannot leak into the next. The transform test sets the user system through that same instance,
 * and acedTrans then picks it up without being handed it.
 */
#include <gtest/gtest.h>

#include "platform/acad/ed/coordinate_transform.h"
#include "platform_test_support.h"

namespace {

using qztest::ConsoleTest;
using SystemVariablesTest = ConsoleTest;

// Serves two purposes: a short value to store in a variable, and the coordinate system code that
// acedTrans expects in a resbuf.
resbuf Short(short v) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = v;
  return rb;
}

TEST_F(SystemVariablesTest, TheSeededVariablesReadWithTheirTypes) {
  resbuf rb{};
  // Lower case here and upper case elsewhere for the same variable: the lookup has to ignore case.
  ASSERT_EQ(acedGetVar(L"demandload", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTSHORT);
  EXPECT_EQ(rb.resval.rint, 3);
  ASSERT_EQ(acedGetVar(L"VIEWDIR", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RT3DPOINT);
  EXPECT_DOUBLE_EQ(rb.resval.rpoint[2], 1.0);
  ASSERT_EQ(acedGetVar(L"VIEWCTR", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RT3DPOINT);
  EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &rb), RTERROR);
  EXPECT_EQ(acedGetVar(L"DEMANDLOAD", nullptr), RTERROR);
}

TEST_F(SystemVariablesTest, SetChecksNameTypeAndRange) {
  resbuf two = Short(2);
  EXPECT_EQ(acedSetVar(L"DEMANDLOAD", &two), RTNORM);
  resbuf rb{};
  acedGetVar(L"DEMANDLOAD", &rb);
  EXPECT_EQ(rb.resval.rint, 2);

  resbuf text{};
  text.restype = RTSTR;
  text.resval.rstring = const_cast<ACHAR*>(L"3");
  EXPECT_EQ(acedSetVar(L"DEMANDLOAD", &text), RTERROR);   // wrong type
  // 70000 is above 32767, the largest short. Cut to 16 bits it would become 4464, so the write has
  // to be refused and not narrowed.
  resbuf big{};
  big.restype = RTLONG;
  big.resval.rlong = 70000;
  EXPECT_EQ(acedSetVar(L"DEMANDLOAD", &big), RTERROR);    // does not fit a short
  EXPECT_EQ(acedSetVar(L"VIEWCTR", &two), RTERROR);       // read-only for the module
  EXPECT_EQ(acedSetVar(L"NOSUCHVAR", &two), RTERROR);
  acedGetVar(L"DEMANDLOAD", &rb);
  EXPECT_EQ(rb.resval.rint, 2);  // refused writes changed nothing
}

TEST_F(SystemVariablesTest, TextValuesAreTheCallersCopies) {
  resbuf rb{};
  ASSERT_EQ(acedGetVar(L"ACADVER", &rb), RTNORM);
  ASSERT_EQ(rb.restype, RTSTR);
  EXPECT_STREQ(rb.resval.rstring, L"18.0");
  // The text belongs to the caller, who frees it here; the call also clears the pointer it is
  // given.
  acutDelString(rb.resval.rstring);
  EXPECT_EQ(rb.resval.rstring, nullptr);

  resbuf* chain = acutNewRb(RTSTR);
  chain->resval.rstring = acutNewString(L"x");
  chain->rbnext = acutNewRb(RTSHORT);
  EXPECT_EQ(acutRelRb(chain), RTNORM);  // frees both and the text
  EXPECT_EQ(acutNewRb(12345), nullptr);
}

TEST_F(SystemVariablesTest, TransBetweenWorldAndAUserSystem) {
  auto& vars = qzplat::SystemVariables::Instance();
  // A user system moved to (10,0,0) and turned a quarter turn.
  vars.Assign(L"UCSORG", qzplat::SysVarValue::Point3d(10, 0, 0));
  // User X points along world Y and user Y along world -X. The user point (1,0,0) therefore lands
  // at (10,0,0) + 1*(0,1,0) = (10,1,0).
  vars.Assign(L"UCSXDIR", qzplat::SysVarValue::Point3d(0, 1, 0));
  vars.Assign(L"UCSYDIR", qzplat::SysVarValue::Point3d(-1, 0, 0));
  const resbuf world = Short(0), user = Short(1), display = Short(2);
  const ads_point p = {1, 0, 0};
  ads_point out;
  ASSERT_EQ(acedTrans(p, &user, &world, 0, out), RTNORM);
  EXPECT_DOUBLE_EQ(out[0], 10);
  EXPECT_DOUBLE_EQ(out[1], 1);
  ASSERT_EQ(acedTrans(p, &user, &world, 1, out), RTNORM);  // a displacement ignores the origin
  EXPECT_DOUBLE_EQ(out[0], 0);
  EXPECT_DOUBLE_EQ(out[1], 1);
  // The way back: (10,1,0) less the origin is (0,1,0), which measured along the two user axes
  // gives 1 and 0.
  const ads_point w = {10, 1, 0};
  ASSERT_EQ(acedTrans(w, &world, &user, 0, out), RTNORM);
  EXPECT_DOUBLE_EQ(out[0], 1);
  EXPECT_DOUBLE_EQ(out[1], 0);
  EXPECT_EQ(acedTrans(p, &display, &world, 0, out), RTREJ);
}

}  // namespace
