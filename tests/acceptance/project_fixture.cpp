// Prepares and inspects the project database of an acceptance copy:
//
//   qzproject_fixture sql DB FILE          runs the statements of FILE on DB
//   qzproject_fixture query DB FILE        runs FILE on DB opened read-only and
//                                          prints each result row, fields
//                                          separated by '|', NULL as "NULL"
//   qzproject_fixture damage-page DB TABLE overwrites the b-tree page header of
//                                          TABLE's root page, as a damaged
//                                          disk or a cut copy leaves it
//
// Exit status 0 on success; otherwise the reason goes to standard error.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int Fail(const std::string& why) {
  std::cerr << "qzproject_fixture: " << why << "\n";
  return 1;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

// Runs every statement of file on the database; result rows go to standard
// output.
int Run(const std::string& dbPath, const std::string& file, bool readOnly) {
  std::string sql;
  if (!ReadFile(file, sql)) return Fail("cannot read " + file);
  sqlite3* db = nullptr;
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(dbPath.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return Fail("cannot open " + dbPath + ": " + why);
  }
  const char* rest = sql.c_str();
  int status = 0;
  while (*rest && status == 0) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, rest, -1, &st, &tail) != SQLITE_OK) {
      status = Fail(std::string(sqlite3_errmsg(db)) + " in " + file);
      break;
    }
    rest = tail;
    if (!st) continue;  // only blanks or a comment were left
    int r;
    while ((r = sqlite3_step(st)) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        if (c) std::cout << '|';
        const unsigned char* v = sqlite3_column_text(st, c);
        std::cout << (v ? reinterpret_cast<const char*>(v) : "NULL");
      }
      std::cout << '\n';
    }
    if (r != SQLITE_DONE) status = Fail(std::string(sqlite3_errmsg(db)) + " in " + file);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return status;
}

long long QueryInt(sqlite3* db, const char* sql, const std::string& bound) {
  sqlite3_stmt* st = nullptr;
  long long v = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
    if (!bound.empty()) sqlite3_bind_text(st, 1, bound.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  return v;
}

int DamagePage(const std::string& dbPath, const std::string& table) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return Fail("cannot open " + dbPath);
  }
  const long long root = QueryInt(db, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", table);
  const long long pageSize = QueryInt(db, "PRAGMA page_size", "");
  sqlite3_close(db);
  // Page 1 holds the file header; a table's root page is never it.
  if (root < 2 || pageSize <= 0) return Fail("no table " + table + " in " + dbPath);
  std::fstream f(dbPath, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp((root - 1) * pageSize);
  const char junk[8] = {'\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f'};
  f.write(junk, sizeof junk);
  f.close();
  if (!f) return Fail("cannot write " + dbPath);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: qzproject_fixture sql|query|damage-page DB FILE|TABLE");
  const std::string what = argv[1];
  if (what == "sql") return Run(argv[2], argv[3], false);
  if (what == "query") return Run(argv[2], argv[3], true);
  if (what == "damage-page") return DamagePage(argv[2], argv[3]);
  return Fail("unknown step " + what);
}
