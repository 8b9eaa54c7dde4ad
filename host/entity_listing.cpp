#include "host/entity_listing.h"

#include <cmath>
#include <cstdio>

#include "platform/acad/db/block_reference.h"
#include "platform/acad/db/block_table.h"
#include "platform/acad/db/circle.h"
#include "platform/acad/db/ellipse.h"
#include "platform/acad/db/line.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/db/polyline.h"
#include "platform/acad/db/solid3d.h"
#include "platform/acad/db/text.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace qzhost {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::wstring Point3(const AcGePoint3d& p) {
  return L"(" + NumberText(p.x) + L", " + NumberText(p.y) + L", " + NumberText(p.z) + L")";
}
std::wstring Point2(const AcGePoint2d& p) { return L"(" + NumberText(p.x) + L", " + NumberText(p.y) + L")"; }
std::wstring Degrees(double radians) { return NumberText(radians * 180.0 / kPi) + L"°"; }

// Drawing units with the module's metric text beside them.
std::wstring Length(double mm) { return NumberText(mm) + L" (" + qzcommon::ConvertMmToMStr(mm).str() + L" m)"; }
std::wstring Area(double mm2) { return NumberText(mm2) + L" (" + qzcommon::ConvertSmToMStr(mm2).str() + L" m2)"; }

std::wstring Line(const std::wstring& text) { return L"\n  " + text; }

std::wstring CurveMeasures(const AcDbCurve& curve, bool withArea) {
  std::wstring out;
  double length = 0.0;
  if (curve.getLength(length) == Acad::eOk) out += L"长度 " + Length(length);
  double area = 0.0;
  if (withArea && curve.getArea(area) == Acad::eOk) out += std::wstring(out.empty() ? L"" : L"  ") + L"面积 " + Area(area);
  return out.empty() ? out : Line(out);
}

std::wstring DescribeLine(const AcDbLine& line) {
  return Line(L"起点 " + Point3(line.startPoint()) + L"  终点 " + Point3(line.endPoint())) +
         CurveMeasures(line, false);
}

std::wstring DescribeCircle(const AcDbCircle& circle) {
  return Line(L"圆心 " + Point3(circle.center()) + L"  半径 " + NumberText(circle.radius())) +
         CurveMeasures(circle, true);
}

std::wstring DescribeArc(const AcDbArc& arc) {
  AcGePoint3d start, end;
  arc.getStartPoint(start);
  arc.getEndPoint(end);
  return Line(L"圆心 " + Point3(arc.center()) + L"  半径 " + NumberText(arc.radius()) + L"  起点角度 " +
              Degrees(arc.startAngle()) + L"  端点角度 " + Degrees(arc.endAngle())) +
         Line(L"起点 " + Point3(start) + L"  端点 " + Point3(end)) + CurveMeasures(arc, false);
}

std::wstring DescribePolylineVertices(const AcDbPolyline& polyline) {
  std::wstring out = Line(std::wstring(polyline.isClosed() ? L"闭合" : L"不闭合") + L"  顶点数 " +
                          std::to_wstring(polyline.numVerts()) + L"  标高 " +
                          NumberText(polyline.elevation()));
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    polyline.getPointAt(i, p);
    polyline.getBulgeAt(i, bulge);
    out += Line(L"顶点 " + std::to_wstring(i + 1) + L" " + Point2(p) + L"  凸度 " + NumberText(bulge));
  }
  return out;
}

std::wstring DescribePolyline(const AcDbPolyline& polyline) {
  return DescribePolylineVertices(polyline) + CurveMeasures(polyline, polyline.isClosed());
}

std::wstring DescribeEllipse(const AcDbEllipse& ellipse) {
  const AcGeVector3d major = ellipse.majorAxis();
  return Line(L"中心 " + Point3(ellipse.center()) + L"  长轴 (" + NumberText(major.x) + L", " +
              NumberText(major.y) + L", " + NumberText(major.z) + L")  短长轴比 " +
              NumberText(ellipse.radiusRatio())) +
         CurveMeasures(ellipse, ellipse.isClosed());
}

std::wstring DescribeBlockReference(const AcDbBlockReference& reference) {
  std::wstring name = L"?";
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, reference.blockTableRecord(), AcDb::kForRead) == Acad::eOk) {
    name = record->name();
    record->close();
  }
  return Line(L"块 " + name + L"  插入点 " + Point3(reference.position()) + L"  旋转 " +
              Degrees(reference.rotation()));
}

std::wstring DescribeSolid(const AcDb3dSolid& solid) {
  double area = 0.0;
  std::wstring out = L"体积 " + NumberText(solid.volume()) + L" (" +
                     qzcommon::ConvertCmToMStr(solid.volume()).str() + L" m3)";
  if (solid.getArea(area) == Acad::eOk) out += L"  表面积 " + Area(area);
  return Line(out);
}

std::wstring DescribeComponent(const CQzAcEntity& component) {
  std::wstring out = Line(L"构件 id " + std::to_wstring(component.GetComId()) + L"  类型 " +
                          std::to_wstring(component.GetComType()) + L"  名称 \"" + component.GetName().str() +
                          L"\"  楼层 " + std::to_wstring(component.GetFloorId()) + L"  底标高 " +
                          NumberText(component.GetDiBG()) + L"  顶标高 " + NumberText(component.GetDingBG()));
  AcDbPolyline outline;
  if (!component.GetBound(outline)) return out + Line(L"没有平面轮廓");
  out += Line(L"平面轮廓:") + DescribePolylineVertices(outline);
  double length = 0.0, area = 0.0;
  if (outline.getLength(length) == Acad::eOk && outline.getArea(area) == Acad::eOk)
    out += Line(L"周长 " + Length(length) + L"  面积 " + Area(area));
  return out;
}

std::wstring DescribeExtents(const AcDbEntity& entity) {
  AcDbExtents box;
  if (entity.getGeomExtents(box) != Acad::eOk) return Line(L"没有范围");
  return Line(L"范围 " + Point3(box.minPoint()) + L" - " + Point3(box.maxPoint()));
}

}  // namespace

std::wstring NumberText(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? L"nan" : (value > 0 ? L"inf" : L"-inf");
  wchar_t buffer[64];
  std::swprintf(buffer, 64, L"%.3f", value);
  std::wstring text = buffer;
  while (text.back() == L'0') text.pop_back();
  if (text.back() == L'.') text.pop_back();
  if (text == L"-0") text = L"0";
  return text;
}

std::wstring DescribeEntity(const AcDbEntity& entity, const std::wstring& handle) {
  std::wstring out = handle + L" " + entity.isA()->name() + L" 图层 " + entity.layer();
  if (const auto* line = AcDbLine::cast(&entity)) return out + DescribeLine(*line);
  if (const auto* circle = AcDbCircle::cast(&entity)) return out + DescribeCircle(*circle);
  if (const auto* arc = AcDbArc::cast(&entity)) return out + DescribeArc(*arc);
  if (const auto* polyline = AcDbPolyline::cast(&entity)) return out + DescribePolyline(*polyline);
  if (const auto* ellipse = AcDbEllipse::cast(&entity)) return out + DescribeEllipse(*ellipse);
  if (const auto* text = AcDbText::cast(&entity))
    return out + Line(L"文字 \"" + std::wstring(text->textString()) + L"\"  位置 " + Point3(text->position()) +
                      L"  高度 " + NumberText(text->height()));
  if (const auto* point = AcDbPoint::cast(&entity)) return out + Line(L"位置 " + Point3(point->position()));
  if (const auto* reference = AcDbBlockReference::cast(&entity)) return out + DescribeBlockReference(*reference);
  if (const auto* solid = AcDb3dSolid::cast(&entity)) return out + DescribeSolid(*solid);
  if (const auto* component = CQzAcEntity::cast(&entity)) return out + DescribeComponent(*component) + DescribeExtents(entity);
  return out + DescribeExtents(entity);
}

}  // namespace qzhost
