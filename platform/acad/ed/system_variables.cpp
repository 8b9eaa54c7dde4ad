#include "platform/acad/ed/system_variables.h"

#include <climits>

#include "platform/acad/ed/command_line.h"
#include "platform/text/wide_case.h"

namespace qzplat {

SystemVariables& SystemVariables::Instance() {
  static SystemVariables vars;
  return vars;
}

SystemVariables::SystemVariables() { Reset(); }

void SystemVariables::Reset() {
  vars_.clear();
  // The values a new drawing session of the host starts with.
  Define(L"DEMANDLOAD", SysVarValue::Short(3));
  Define(L"CMDECHO", SysVarValue::Short(1));
  Define(L"FILEDIA", SysVarValue::Short(1));
  Define(L"PICKFIRST", SysVarValue::Short(1));
  Define(L"OSMODE", SysVarValue::Short(4133));
  Define(L"LASTPOINT", SysVarValue::Point3d(0, 0, 0));
  Define(L"ACADVER", SysVarValue::Text(L"18.0"), true);
  // The view and the user coordinate system change only by the host's own commands.
  Define(L"VIEWCTR", SysVarValue::Point3d(0, 0, 0), true);
  Define(L"VIEWDIR", SysVarValue::Point3d(0, 0, 1), true);
  Define(L"VIEWSIZE", SysVarValue::Real(1000.0), true);
  Define(L"UCSORG", SysVarValue::Point3d(0, 0, 0), true);
  Define(L"UCSXDIR", SysVarValue::Point3d(1, 0, 0), true);
  Define(L"UCSYDIR", SysVarValue::Point3d(0, 1, 0), true);
  DefineComputed(L"CMDNAMES", [] { return SysVarValue::Text(CommandLine::Instance().ActiveCommand()); });
}

std::wstring SystemVariables::Key(const std::wstring& name) {
  std::wstring key = name;
  for (auto& c : key) c = UpperCase(c);
  return key;
}

void SystemVariables::Define(const std::wstring& name, const SysVarValue& value, bool readOnly) {
  Entry e;
  e.value = value;
  e.readOnly = readOnly;
  vars_[Key(name)] = std::move(e);
}

void SystemVariables::DefineComputed(const std::wstring& name, std::function<SysVarValue()> read) {
  Entry e;
  e.readOnly = true;
  e.computed = std::move(read);
  if (e.computed) e.value.type = e.computed().type;
  vars_[Key(name)] = std::move(e);
}

bool SystemVariables::Exists(const std::wstring& name) const { return vars_.count(Key(name)) != 0; }

bool SystemVariables::Get(const std::wstring& name, SysVarValue& value) const {
  const auto it = vars_.find(Key(name));
  if (it == vars_.end()) return false;
  value = it->second.computed ? it->second.computed() : it->second.value;
  return true;
}

bool SystemVariables::Convert(const SysVarValue& from, short toType, SysVarValue& out) {
  out = SysVarValue();
  out.type = toType;
  const bool fromInt = from.type == RTSHORT || from.type == RTLONG;
  switch (toType) {
    case RTSHORT:
      if (!fromInt || from.integer < SHRT_MIN || from.integer > SHRT_MAX) return false;
      out.integer = from.integer;
      return true;
    case RTLONG:
      if (!fromInt || from.integer < INT_MIN || from.integer > INT_MAX) return false;
      out.integer = from.integer;
      return true;
    case RTREAL:
      if (from.type == RTREAL) out.real = from.real;
      else if (fromInt) out.real = static_cast<double>(from.integer);
      else return false;
      return true;
    case RTSTR:
      if (from.type != RTSTR) return false;
      out.text = from.text;
      return true;
    case RTPOINT:
    case RT3DPOINT:
      if (from.type != RTPOINT && from.type != RT3DPOINT) return false;
      out.point[0] = from.point[0];
      out.point[1] = from.point[1];
      out.point[2] = (toType == RT3DPOINT && from.type == RT3DPOINT) ? from.point[2] : 0.0;
      return true;
    default:
      return false;
  }
}

bool SystemVariables::Assign(const std::wstring& name, const SysVarValue& value) {
  const auto it = vars_.find(Key(name));
  if (it == vars_.end() || it->second.computed) return false;
  SysVarValue converted;
  if (!Convert(value, it->second.value.type, converted)) return false;
  it->second.value = converted;
  return true;
}

int SystemVariables::GetVar(const wchar_t* name, resbuf* result) const {
  SysVarValue v;
  if (!name || !result || !Get(name, v)) return RTERROR;
  result->restype = v.type;
  switch (v.type) {
    case RTSHORT: result->resval.rint = static_cast<short>(v.integer); break;
    case RTLONG: result->resval.rlong = static_cast<Adesk::Int32>(v.integer); break;
    case RTREAL: result->resval.rreal = v.real; break;
    case RTSTR: result->resval.rstring = acutNewString(v.text.c_str()); break;
    default:
      for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = v.point[i];
      break;
  }
  return RTNORM;
}

int SystemVariables::SetVar(const wchar_t* name, const resbuf* value) {
  if (!name || !value) return RTERROR;
  const auto it = vars_.find(Key(name));
  if (it == vars_.end() || it->second.readOnly) return RTERROR;
  SysVarValue given;
  given.type = value->restype;
  switch (value->restype) {
    case RTSHORT: given.integer = value->resval.rint; break;
    case RTLONG: given.integer = value->resval.rlong; break;
    case RTREAL: given.real = value->resval.rreal; break;
    case RTSTR:
      if (!value->resval.rstring) return RTERROR;
      given.text = value->resval.rstring;
      break;
    case RTPOINT:
    case RT3DPOINT:
      for (int i = 0; i < 3; ++i) given.point[i] = value->resval.rpoint[i];
      break;
    default:
      return RTERROR;
  }
  return Assign(name, given) ? RTNORM : RTERROR;
}

}  // namespace qzplat

int acedGetVar(const ACHAR* sym, resbuf* result) { return qzplat::SystemVariables::Instance().GetVar(sym, result); }
int acedSetVar(const ACHAR* sym, const resbuf* val) { return qzplat::SystemVariables::Instance().SetVar(sym, val); }
