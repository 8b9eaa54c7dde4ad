// What LIST shows of one entity: a first line "<handle> <class> 图层 <layer>"
// and its geometry in drawing units (mm), lengths and areas also in m and
// m2 as the module's measures show them. A component entity adds its
// component id, type, name and floor and its plan outline.
#pragma once
#include <string>

class AcDbEntity;

namespace qzhost {

std::wstring DescribeEntity(const AcDbEntity& entity, const std::wstring& handle);

// A number in drawing units: at most three decimals, no trailing zeros,
// never "-0".
std::wstring NumberText(double value);

}  // namespace qzhost
