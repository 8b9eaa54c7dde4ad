// The stable multi-key sort of the visible rows. The keys are taken out of
// the rows once into a compact array (numbers as order-keeping 64-bit keys),
// the array is sorted with the row's place as the last key, which makes the
// sort stable, and the rows are then put in its order.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "suite/qztables/CellValue.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace {

constexpr std::uint64_t kSignBit = 1ull << 63;

// Keys that order as CompareCells orders the cells: ints by value; doubles by
// value with every NaN first and -0 equal to 0.
std::uint64_t IntKey(const NDataValue& v) { return static_cast<std::uint64_t>(v.i) ^ kSignBit; }

std::uint64_t FloatKey(const NDataValue& v) {
  if (std::isnan(v.d)) return 0;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v.d == 0.0 ? 0.0 : v.d);
  return (bits & kSignBit) ? ~bits : bits | kSignBit;
}

bool IsNumber(NFieldType type) { return type == ftInteger || type == ftFloat; }

std::uint64_t NumberKey(const NDataValue& v, NFieldType type, bool ascending) {
  const std::uint64_t k = type == ftInteger ? IntKey(v) : FloatKey(v);
  return ascending ? k : ~k;
}

struct Key {
  std::size_t field;
  NFieldType type;
  bool ascending;
};

// Sorts distinct keys: by their bytes, least significant first, when there
// are many (each pass is stable, so the order is exact).
void SortDistinct(std::vector<std::uint64_t>& keys) {
  const std::size_t n = keys.size();
  if (n < 1024) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  const std::uint64_t top = *std::max_element(keys.begin(), keys.end());
  std::vector<std::uint64_t> other(n);
  constexpr int kBits = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kBits;
  for (int shift = 0; shift < 64 && (top >> shift) != 0; shift += kBits) {
    std::vector<std::size_t> start(kBuckets + 1, 0);
    for (std::uint64_t k : keys) ++start[((k >> shift) & (kBuckets - 1)) + 1];
    for (std::size_t b = 1; b <= kBuckets; ++b) start[b] += start[b - 1];
    for (std::uint64_t k : keys) other[start[(k >> shift) & (kBuckets - 1)]++] = k;
    keys.swap(other);
  }
}

// One or two number keys: the keys and the row's place side by side.
struct PackedRow {
  std::uint64_t first, second;
  std::uint32_t place;
};

void Permute(std::vector<std::unique_ptr<NDataModelRecord>>& rows, const std::vector<std::uint32_t>& order) {
  std::vector<std::unique_ptr<NDataModelRecord>> sorted(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) sorted[i] = std::move(rows[order[i]]);
  rows = std::move(sorted);
}

}  // namespace

void NDataModelDataSet::ResetSortField() { sort_.clear(); }

bool NDataModelDataSet::AddSortField(const wchar_t* field, int ascending) {
  const int index = FindField(field);
  if (index < 0) return false;
  sort_.emplace_back(index, ascending != 0);
  return true;
}

void NDataModelDataSet::Sort() {
  auto& rows = primary_.rows;
  if (sort_.empty() || rows.size() < 2) return;
  ChangedUntold();
  std::vector<Key> keys;
  for (const auto& [field, asc] : sort_)
    keys.push_back({static_cast<std::size_t>(field), fields_[static_cast<std::size_t>(field)].GetFieldType(), asc});
  const std::size_t n = rows.size();
  std::vector<std::uint32_t> order(n);

  const bool packed = keys.size() <= 2 && std::all_of(keys.begin(), keys.end(), [](const Key& k) { return IsNumber(k.type); });
  // The rows' records and cells are asked for ahead of the walk that reads them.
  constexpr std::size_t kRecordAhead = 16, kCellsAhead = 8;
  auto prefetch = [&](std::size_t i) {
    if (i + kRecordAhead < n) __builtin_prefetch(rows[i + kRecordAhead].get());
    if (i + kCellsAhead < n) {
      const NDataValue* cells = rows[i + kCellsAhead]->values.data();
      for (const Key& k : keys) __builtin_prefetch(cells + k.field);
    }
  };
  if (packed) {
    std::vector<PackedRow> packedRows(n);
    std::uint64_t low[2] = {~0ull, ~0ull}, high[2] = {0, 0};
    for (std::size_t i = 0; i < n; ++i) {
      prefetch(i);
      const std::vector<NDataValue>& values = rows[i]->values;
      PackedRow& p = packedRows[i];
      p.first = NumberKey(values[keys[0].field], keys[0].type, keys[0].ascending);
      p.second = keys.size() > 1 ? NumberKey(values[keys[1].field], keys[1].type, keys[1].ascending) : 0;
      p.place = static_cast<std::uint32_t>(i);
      low[0] = std::min(low[0], p.first);
      high[0] = std::max(high[0], p.first);
      low[1] = std::min(low[1], p.second);
      high[1] = std::max(high[1], p.second);
    }
    // When the keys' spans times the row count fit in 64 bits, the keys and
    // the place make one number per row.
    const unsigned __int128 span0 = static_cast<unsigned __int128>(high[0] - low[0]) + 1;
    const unsigned __int128 span1 = static_cast<unsigned __int128>(high[1] - low[1]) + 1;
    const bool fits = span0 <= (1ull << 40) && span1 <= (1ull << 40) && span0 * span1 * n <= ~0ull;
    if (fits) {
      std::vector<std::uint64_t> combined(n);
      const auto s1 = static_cast<std::uint64_t>(span1);
      for (std::size_t i = 0; i < n; ++i) {
        const PackedRow& p = packedRows[i];
        combined[i] = ((p.first - low[0]) * s1 + (p.second - low[1])) * n + p.place;
      }
      SortDistinct(combined);
      for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(combined[i] % n);
      Permute(rows, order);
      return;
    }
    std::sort(packedRows.begin(), packedRows.end(), [](const PackedRow& a, const PackedRow& b) {
      if (a.first != b.first) return a.first < b.first;
      if (a.second != b.second) return a.second < b.second;
      return a.place < b.place;
    });
    for (std::size_t i = 0; i < n; ++i) order[i] = packedRows[i].place;
  } else {
    // Number keys as 64-bit keys, the other keys by their cells.
    std::vector<std::vector<std::uint64_t>> numbers(keys.size());
    std::vector<std::vector<const NDataValue*>> cells(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (IsNumber(keys[k].type)) numbers[k].resize(n);
      else cells[k].resize(n);
    }
    for (std::size_t i = 0; i < n; ++i) {
      prefetch(i);
      const std::vector<NDataValue>& values = rows[i]->values;
      for (std::size_t k = 0; k < keys.size(); ++k) {
        const NDataValue& v = values[keys[k].field];
        if (IsNumber(keys[k].type)) numbers[k][i] = NumberKey(v, keys[k].type, keys[k].ascending);
        else cells[k][i] = &v;
      }
      order[i] = static_cast<std::uint32_t>(i);
    }
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      for (std::size_t k = 0; k < keys.size(); ++k) {
        if (IsNumber(keys[k].type)) {
          const std::uint64_t x = numbers[k][a], y = numbers[k][b];
          if (x != y) return x < y;
          continue;
        }
        const int c = keys[k].type == ftString ? cells[k][a]->text.str().compare(cells[k][b]->text.str())
                                               : qztables::CompareCells(*cells[k][a], *cells[k][b], keys[k].type);
        if (c != 0) return keys[k].ascending ? c < 0 : c > 0;
      }
      return a < b;
    });
  }
  Permute(rows, order);
}
