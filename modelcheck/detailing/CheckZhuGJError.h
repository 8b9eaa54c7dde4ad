// Check type 122: a column (201) whose stirrups break the detailing limits:
// the stirrup diameter at least a quarter of the largest longitudinal bar
// and at least 6; the spacing at most 400, the shortest side of the section
// and 15 times the smallest longitudinal bar. A project rule.
#pragma once
#include "modelcheck/engine/CheckAttr.h"

namespace CheckEntAttr {

class CCheckZhuGJError : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 122; }
  void CheckProject(CheckFindingList& out) override;

  // The stirrup text "A8@100/200": the diameter after the grade letter and
  // before "@", the spacings after it (the second 0 without "/"). A text
  // without "@" gives no diameter and no spacing. Every piece is read as
  // the C runtime reads an int.
  static void ParseStirrup(const CString& text, int& diameter, int& spacing1, int& spacing2);
  // Longitudinal bars "4C25+8C20": the largest and the smallest diameter
  // over the groups. An empty text changes nothing; a group without grade
  // letter is read after its first character.
  static void ParseBarDiameters(const CString& text, int& max, int& min);
  // The position of the first capital letter A-Z, 0 when there is none.
  static int FindGradeLetter(const CString& group);

  // The column's rebar texts, from its rebar page (rows with Hide "0"): 1
  // when read and its stirrups are set; 0 (fields 0) otherwise.
  int ReadColumnRebar(int comId);
  // 1 and the shortest side of the section outline (a round section: its
  // diameter); 0 and 0 when the section cannot be built.
  static int GetSectionMinEdge(int comId, double& minEdge);
  // The limits over the fields read and the section's shortest side
  // (hasSection false: no spacing test): true when the column offends.
  bool Offends(bool hasSection, double minEdge) const;

  int allMax = 0, allMin = 0;
  int cornerMax = 0, cornerMin = 0;
  int bSideMax = 0, bSideMin = 0;
  int hSideMax = 0, hSideMin = 0;
  int stirrupDia = 0;
  int spacing1 = 0, spacing2 = 0;
  int maxSpacing = 400;
  int minStirrupDia = 6;
  int spacingFactor = 15;
};

// A new rule object for the engine's registration table.
CCheckAttr* MakeCCheckZhuGJError();

}  // namespace CheckEntAttr
