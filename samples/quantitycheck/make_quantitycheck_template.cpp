// Writes the installation's template of the region-check work database
// (QuantityCheck/quantitycheck.qzdb beside the programs): the report's own
// description table, which the module keeps when it fills a copy.
#include <cstdio>
#include <filesystem>

#include "suite/qztables/CSqliteDataBase.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_quantitycheck_template OUT.qzdb\n", stderr);
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  std::filesystem::create_directories(out.parent_path());
  std::filesystem::remove(out);
  CSqliteDataBase db;
  if (!db.Open(CString(out.string())) ||
      !db.Exec(L"CREATE TABLE ReportInfo(name TEXT, value TEXT);"
               L"INSERT INTO ReportInfo VALUES('report','区域构件工程量校验'),('version','1');")) {
    std::fputs("make_quantitycheck_template: cannot write the template\n", stderr);
    return 1;
  }
  return 0;
}
