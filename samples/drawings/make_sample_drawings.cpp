// Writes the sample project's floor drawings:
//   qz_make_sample_drawings <floors.tsv> <components.tsv> <output folder> [<drawing_extras.tsv>]
// makes floor_<floorid>.dwg for every floor in the output folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/text/encoding.h"
#include "samples/drawings/sample_floor_builder.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s <floors.tsv> <components.tsv> <output folder> [<drawing_extras.tsv>]\n", argv[0]);
    return 2;
  }
  std::vector<SampleFloor> floors;
  std::vector<SampleComponent> components;
  std::wstring message;
  if (!ReadSampleFloors(argv[1], floors, message) || !ReadSampleComponents(argv[2], components, message)) {
    std::fprintf(stderr, "%s\n", qzplat::WideToUtf8(message).c_str());
    return 1;
  }
  std::vector<SampleExtra> extras;
  if (argc == 5 && !ReadSampleExtras(argv[4], extras, message)) {
    std::fprintf(stderr, "%s\n", qzplat::WideToUtf8(message).c_str());
    return 1;
  }
  const std::filesystem::path out(argv[3]);
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  for (const SampleFloor& floor : floors) {
    std::unique_ptr<AcDbDatabase> db = BuildSampleFloor(floor, components, extras, message);
    if (!db) {
      std::fprintf(stderr, "floor %d: %s\n", floor.id, qzplat::WideToUtf8(message).c_str());
      return 1;
    }
    const std::filesystem::path file = out / ("floor_" + std::to_string(floor.id) + ".dwg");
    if (db->saveAs(file.wstring().c_str(), false) != Acad::eOk) {
      std::fprintf(stderr, "%s: %s\n", file.string().c_str(), qzplat::WideToUtf8(db->lastFilerMessage()).c_str());
      return 1;
    }
    std::printf("%s\n", file.string().c_str());
  }
  return 0;
}
