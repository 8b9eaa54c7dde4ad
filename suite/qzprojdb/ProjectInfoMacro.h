// Names (parmname) of the project-information values that the suite reads.
#pragma once

namespace ProjectInfoMacro {
inline constexpr const wchar_t* ProjectName = L"GCMC";       // project name
inline constexpr const wchar_t* QDMode = L"QDMode";          // bill mode: non-zero bill project, 0 quota project
inline constexpr const wchar_t* GangJinMode = L"GangJinMode";  // rebar standard: 0 03G, 1 11G, 2 16G
inline constexpr const wchar_t* SWSJDPBG = L"SWSJDPBG";      // outdoor design ground level, metres
inline constexpr const wchar_t* GCLB = L"GCLB";              // environment class
inline constexpr const wchar_t* CurFloorID = L"CurFloorID";  // the floor opened with the project
}  // namespace ProjectInfoMacro
