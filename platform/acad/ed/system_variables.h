// The host's system variables, read and written through result buffers.
// Names match regardless of case. The host seeds the variables the module
// reads; a variable can be read-only for the module (the view variables,
// which only the host's view changes set) and computed on each read.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/acad/ed/resbuf.h"

namespace qzplat {

struct SysVarValue {
  short type = RTSHORT;  // RTSHORT, RTLONG, RTREAL, RTSTR, RTPOINT or RT3DPOINT
  long long integer = 0;
  double real = 0.0;
  double point[3] = {0.0, 0.0, 0.0};
  std::wstring text;

  static SysVarValue Short(int v) { SysVarValue s; s.type = RTSHORT; s.integer = v; return s; }
  static SysVarValue Real(double v) { SysVarValue s; s.type = RTREAL; s.real = v; return s; }
  static SysVarValue Text(std::wstring v) { SysVarValue s; s.type = RTSTR; s.text = std::move(v); return s; }
  static SysVarValue Point3d(double x, double y, double z) {
    SysVarValue s; s.type = RT3DPOINT; s.point[0] = x; s.point[1] = y; s.point[2] = z; return s;
  }
};

class SystemVariables {
 public:
  static SystemVariables& Instance();

  // Declares (or redeclares) a variable with its value.
  void Define(const std::wstring& name, const SysVarValue& value, bool readOnly = false);
  // A read-only variable whose value is computed on each read.
  void DefineComputed(const std::wstring& name, std::function<SysVarValue()> read);
  // Sets a variable from the host side, read-only ones included; false when
  // it is not declared or the value's type does not fit.
  bool Assign(const std::wstring& name, const SysVarValue& value);
  bool Get(const std::wstring& name, SysVarValue& value) const;
  bool Exists(const std::wstring& name) const;
  // Back to the host's seed values.
  void Reset();

  // The module's side: RTNORM, or RTERROR for an unknown or read-only
  // name, a null buffer or a value of the wrong type.
  int GetVar(const wchar_t* name, resbuf* result) const;
  int SetVar(const wchar_t* name, const resbuf* value);

 private:
  SystemVariables();
  struct Entry {
    SysVarValue value;
    bool readOnly = false;
    std::function<SysVarValue()> computed;
  };
  static std::wstring Key(const std::wstring& name);
  static bool Convert(const SysVarValue& from, short toType, SysVarValue& out);
  std::map<std::wstring, Entry> vars_;
};

}  // namespace qzplat

int acedGetVar(const ACHAR* sym, resbuf* result);
int acedSetVar(const ACHAR* sym, const resbuf* val);
