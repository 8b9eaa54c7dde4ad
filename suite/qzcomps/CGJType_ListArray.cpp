/*
 * Serves both editions' type lists from one catalogue held in memory. The public lookups go
 * through Current, which builds a key from the path, time and header bytes of the system tables
 * file and reads the table again when the key differs from that of the last load. FromSystemTables
 * supplies the entries, and BuiltIn takes their place when it returns none. A bit mask on each
 * entry then decides which edition lists it. The cached catalogue and its key are shared by both
 * classes and are read and replaced under one mutex.
 */
#include "suite/qzcomps/CGJType_ListArray.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"
#include "platform/win/path_map.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qzlibdata/schema/system_tables.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/SqliteTable.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace {

struct TypeEntry {
  int code;
  CString name;
  int edition;  // 1 the quantity edition's list, 2 the rebar edition's, 3 both
  // The wall types that a group entry stands for; empty for an ordinary type.
  std::vector<int> members;
};
using Catalogue = std::vector<TypeEntry>;

// Bits of TypeEntry::edition, to be combined: 1 | 2 gives the 3 of an entry that both editions
// list.
constexpr int kQuantity = 1;
constexpr int kRebar = 2;

// The suite's own catalogue, for system data without the table.
const std::map<int, const wchar_t*>& Names() {
  // The map sorts by code, so BuiltIn meets 100 before 101 and each family's heading comes ahead
  // of its types.
  static const std::map<int, const wchar_t*> names{
      {100, L"梁"},       {101, L"框架梁"},   {102, L"次梁"},     {103, L"屋面框架梁"}, {104, L"基础梁"},
      {107, L"承台梁"},   {109, L"吊筋"},     {110, L"附加箍筋"}, {111, L"连梁"},     {112, L"暗梁"},     {113, L"圈梁"},       {114, L"过梁"},
      {200, L"柱"},       {201, L"框架柱"},   {202, L"构造柱"},   {203, L"暗柱"},       {204, L"端柱"},
      {205, L"柱帽"},     {300, L"墙"},       {301, L"砼外墙"},   {302, L"砼外墙"},     {303, L"砼内墙"},
      {304, L"砌体外墙"}, {305, L"砌体内墙"}, {306, L"填充墙"},   {307, L"虚墙"},       {308, L"电梯井壁"},
      {309, L"玻璃幕墙"}, {312, L"砌体加筋"}, {313, L"砼墙"},     {314, L"砌体墙"},   {400, L"板"},         {401, L"现浇板"},
      {402, L"预制板"},   {407, L"板洞"},   {408, L"空心楼盖板"}, {500, L"基础"},   {501, L"独立基础"},   {502, L"条形基础"},
      {504, L"柱墩"},     {505, L"桩承台"},   {506, L"桩"},       {507, L"满堂基础"},   {600, L"门窗洞"},
      {601, L"门"},       {602, L"窗"},       {603, L"墙洞"},     {604, L"门联窗"},     {605, L"壁龛"},
      {700, L"装饰"},     {701, L"房间"},     {702, L"楼地面"},   {703, L"墙面装饰"},   {704, L"保温层"},
      {900, L"零星构件"}, {901, L"阳台"},
      // The rebar drawn in plan (the rebar edition's).
      {1100, L"板钢筋"},   {1102, L"板单向受力筋"}, {1104, L"板双向受力筋"}, {1105, L"板负筋"},
      {1106, L"板温度筋"}, {1108, L"板撑筋"},       {1200, L"筏板钢筋"},     {1205, L"筏板负筋"},
      {1206, L"筏板中间层筋"}, {1208, L"筏板撑筋"},
  };
  return names;
}

bool IsWallGroup(int code) { return code == 313 || code == 314; }

// Rebar drawn as components of its own: hangers, additional stirrups,
// masonry ties, slab and raft rebar. Only the rebar edition lists them.
bool IsRebarType(int code) { return code == 109 || code == 110 || code == 312 || code >= 1000; }

Catalogue BuiltIn() {
  Catalogue types;
  for (const auto& [code, name] : Names()) {
    // Integer division gives the family: 203 / 100 is 2, while 1102 / 100 is 11 and so not
    // structural.
    const int family = code / 100;
    const bool structural = family == 1 || family == 2 || family == 4 || family == 5;
    // Only the heading 300 and the two groups count as walls here; a single type such as 302 stays
    // out of the rebar list and is reached through its group.
    const bool wall = code == 300 || IsWallGroup(code);
    const bool opening = code >= 600 && code <= 603;
    const bool rebar = IsRebarType(code);
    TypeEntry e{code, name, 0, {}};
    // For example, 101 gets both bits and ends as 3, 302 gets only 1, and 313 gets only 2. So does
    // 109, although it belongs to the structural family 1.
    if (!IsWallGroup(code) && !rebar) e.edition |= kQuantity;
    if (structural || wall || opening || rebar) e.edition |= kRebar;
    if (code == 313) e.members = {302, 303, 308};
    if (code == 314) e.members = {304, 305};
    types.push_back(std::move(e));
  }
  return types;
}

// The rows of the system data's "ComTypeList"; none when the file or the
// table is missing or empty.
Catalogue FromSystemTables(const CString& path) {
  Catalogue types;
  const auto native = qzplat::NativePath(path.GetString());
  CSqliteDataBase db;
  std::error_code ec;
  if (path.IsEmpty() || !native || !std::filesystem::is_regular_file(*native, ec) ||
      !db.Open(CString(qzplat::WideFromNative(*native).c_str()), false))
    return types;
  const qztables::TableDef& def = qzsuite::libdata::ComTypeListTableDef();
  if (!qztables::TableExists(db, def.name)) return types;
  auto set = qztables::EmptyTableSet(def);
  CString error;
  // A failed read also returns no entries, so that Current falls back to the built-in list and
  // does not keep part of a table.
  if (!qztables::LoadRows(db, def, CString(), {}, def.orderBy, *set, error)) return types;
  for (int r = 1; r <= set->GetRowCount(); ++r) {
    TypeEntry e{set->GetAsInteger(L"code", r), set->GetAsString(L"name", r), set->GetAsInteger(L"edition", r), {}};
    CStringArray pieces;
    QzMfc::Fun::Split(set->GetAsString(L"members", r), L",", pieces);
    // _wtoi skips leading blanks and gives 0 for a piece that does not start with a number.
    for (int i = 0; i < pieces.GetSize(); ++i) e.members.push_back(_wtoi(pieces[i]));
    types.push_back(std::move(e));
  }
  return types;
}

// The catalogue in force: the system data's table, read again when its file
// changes, else the suite's own.
std::shared_ptr<const Catalogue> Current() {
  static std::mutex mutex;
  static std::shared_ptr<const Catalogue> catalogue;
  static std::string key;
  const CString path = qzsuite::libdata::LibraryFilePath(qzsuite::libdata::kSystemConnection);
  // Without a readable file the key is the path alone, so the built-in list stays in force until a
  // file appears or the path changes.
  std::string now = qzplat::WideToUtf8(path.GetString());
  if (const auto native = qzplat::NativePath(path.GetString())) {
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(*native, ec);
    if (!ec) now += "@" + std::to_string(stamp.time_since_epoch().count());
    // SQLite's file change counter (header bytes 24-27) moves with every
    // commit, also within one tick of the file's time.
    if (std::FILE* f = std::fopen(native->c_str(), "rb")) {
      // Each byte is added after a dot: 0, 0, 1, 2 gives ".0.0.1.2". The dots keep 1, 12 apart
      // from 11, 2.
      unsigned char counter[4] = {0, 0, 0, 0};
      if (std::fseek(f, 24, SEEK_SET) == 0 && std::fread(counter, 1, 4, f) == 4)
        for (unsigned char c : counter) now += "." + std::to_string(c);
      std::fclose(f);
    }
  }
  std::lock_guard<std::mutex> lock(mutex);
  if (!catalogue || now != key) {
    Catalogue types = FromSystemTables(path);
    // The two sources are not mixed: a table with even one entry replaces the whole built-in list.
    catalogue = std::make_shared<const Catalogue>(types.empty() ? BuiltIn() : std::move(types));
    // The key was taken before the table was read, so a commit between the two makes the next call
    // see a different key and read again.
    key = now;
  }
  return catalogue;
}

void Add(CStringArray& types, int code) {
  CString text;
  text.Format(L"%d", code);
  types.Add(text);
}

void ListOf(int edition, CStringArray& types) {
  types.RemoveAll();
  // The bit test lets an entry of edition 3 into both lists; the order is the catalogue's own.
  for (const TypeEntry& e : *Current())
    if (e.edition & edition) Add(types, e.code);
}

}  // namespace

CGJType_ListArray* CGJType_ListArray::Instance() {
  static CGJType_ListArray list;
  return &list;
}

// Looks at entries of either edition, so the rebar-only codes 109 and 313 are named here too.
CString CGJType_ListArray::GetComTypeName(int comType) {
  for (const TypeEntry& e : *Current())
    if (e.code == comType) return e.name;
  return CString();
}

void CGJType_ListArray::GetAllComTypeArray(CStringArray& types) const { ListOf(kQuantity, types); }

CGJ_GJType_ListArray* CGJ_GJType_ListArray::Instance() {
  static CGJ_GJType_ListArray list;
  return &list;
}

void CGJ_GJType_ListArray::GetAllComTypeArray(CStringArray& types) const { ListOf(kRebar, types); }

// The edition is tested as well as the code: with the built-in list, 701 has a name in the
// quantity edition but gives an empty text here.
CString CGJ_GJType_ListArray::GetComTypeName(int comType) {
  for (const TypeEntry& e : *Current())
    if (e.code == comType && (e.edition & kRebar)) return e.name;
  return CString();
}

CArray<int> CGJ_GJType_ListArray::GroupMembers(int groupType) {
  CArray<int> members;
  for (const TypeEntry& e : *Current())
    if (e.code == groupType)
      for (int m : e.members) members.Add(m);
  return members;
}
