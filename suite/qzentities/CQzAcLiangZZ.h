// A whole beam (梁): its centre polyline and width, and its spans (跨) in
// order from the start. Each span has its centre segment and the span's own
// parameters (stirrups "kj", top bars "sbzzzgj", "sbkzgj", "sbyzzgj",
// bottom bars "xbgj", side bars "cmyj" ...), as texts.
#pragma once
#include <utility>
#include <vector>

#include "suite/qzentities/CQzAcMultiLineEnt.h"

class CQzAcLiangKua {
 public:
  CQzAcLiangKua() = default;
  explicit CQzAcLiangKua(const QzBulgeSegment& border) : border_(border) {}

  // The span's centre segment.
  QzBulgeSegment GetBorder() const { return border_; }
  void SetBorder(const QzBulgeSegment& border) { border_ = border; }
  // 1 and the text when the span has the field (an empty text means not
  // set); 0 and an empty text when it has not.
  int GetValue(const wchar_t* field, CString& value) const;
  // Sets or adds the field (names compare without regard to case).
  void SetValue(const wchar_t* field, const CString& value);
  const std::vector<std::pair<CString, CString>>& GetValues() const { return values_; }

  bool operator==(const CQzAcLiangKua& o) const;

 private:
  QzBulgeSegment border_;
  std::vector<std::pair<CString, CString>> values_;
};

class CQzAcLiangZZ : public CQzAcMultiLineEnt {
  ACRX_DECLARE_MEMBERS(CQzAcLiangZZ);

 public:
  // The class name the suite's queries look beams up by.
  static const wchar_t* const LIANGZZ_NAME;

  int GetKuaCount() const { return static_cast<int>(kuas_.size()); }
  // The span, or nullptr for an index out of range.
  const CQzAcLiangKua* GetKua(int index) const;
  Acad::ErrorStatus SetKuas(std::vector<CQzAcLiangKua> kuas);
  Acad::ErrorStatus SetKuaValue(int index, const wchar_t* field, const CString& value);
  // 1 and the index of the span whose band (the beam's width about its
  // centre) holds the point; 0 when none does.
  int GetClickedKua(const AcGePoint3d& point, int& index) const;

  Acad::ErrorStatus transformBy(const AcGeMatrix3d& m) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  std::vector<CQzAcLiangKua> kuas_;
};
