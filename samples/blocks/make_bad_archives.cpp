// Writes the deliberately faulty template archives of the sample system
// data, which the block dialog's import must refuse without writing
// anything: one whose entry climbs out of the block folder ("../"), one
// whose entry is an absolute path.
//
//   make_bad_archives <folder>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

bool Write(const std::filesystem::path& path, const char* entry, const std::string& data) {
  int err = 0;
  zip_t* z = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) return false;
  // Two entries: a plain block first, so that a reader that unpacks as it
  // goes would already have written something.
  for (const char* name : {"无害.dwg", entry}) {
    char* copy = static_cast<char*>(std::malloc(data.size()));
    std::memcpy(copy, data.data(), data.size());
    zip_source_t* s = zip_source_buffer(z, copy, data.size(), 1);
    if (!s || zip_file_add(z, name, s, ZIP_FL_ENC_UTF_8) < 0) {
      zip_discard(z);
      return false;
    }
  }
  return zip_close(z) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bad_archives <folder>\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string data = "QZDWG 1\n";
  if (!Write(folder / "上级目录.zip", "../逃逸.dwg", data) || !Write(folder / "绝对路径.zip", "/tmp/逃逸.dwg", data)) {
    std::fprintf(stderr, "make_bad_archives: cannot write into %s\n", folder.string().c_str());
    return 1;
  }
  return 0;
}
