// The sample project's roster as the generator reads it: floors.tsv and
// components.tsv (tab-separated, '#' starts a comment line).
#pragma once
#include <string>
#include <vector>

struct SampleFloor {
  int id = 0;
  int showId = 0;
  std::wstring name;
  double heightMm = 0.0;
  double bottomMm = 0.0;  // the file gives metres
};

struct SampleComponent {
  int comId = 0;
  int floorId = 0;
  int comType = 0;
  std::wstring name;
  // rect, line, poly, opening, attached, mline; axis (an axis line of the
  // drawing's grid, no component) or slabbar (slab rebar: its layer, then
  // its region; the name is its bar text; no component)
  std::wstring shape;
  std::vector<double> numbers;  // the geometry, mm (an opening: host comid, offset, width)
  int line = 0;
};

// Reads a roster file; false with a message naming the file and line for
// anything malformed.
bool ReadSampleFloors(const std::string& path, std::vector<SampleFloor>& floors, std::wstring& message);
bool ReadSampleComponents(const std::string& path, std::vector<SampleComponent>& components, std::wstring& message);

// ==== drawing extras (model check: detailing rules) ====
// What a component's entity carries beyond components.tsv, by component id
// (drawing_extras.tsv): "label" the entity's label, "kua<N>.<field>" a field
// of span N (from 1) of a beam, "qj" the upturn heights of a floor surface
// (";" between them), "host" the component id of the entity it is attached
// to (a lintel's opening).
struct SampleExtra {
  int comId = 0;
  std::wstring key;
  std::wstring value;
  int line = 0;
};
bool ReadSampleExtras(const std::string& path, std::vector<SampleExtra>& extras, std::wstring& message);
// ==== end of drawing extras ====
