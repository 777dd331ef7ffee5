// What a save write costs on the frame path: SaveStore against the same upsert done straight on
// SQLite with the same settings, plus the tail of SaveStore's write latency (one slow write is a
// dropped frame, so p99.9 matters more than the mean).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/SaveStore.h"

namespace {

constexpr int kKeyCount = 1000;
// The game folds the journal in at scene loads; the benchmarks do the same every so many writes,
// outside the timed part, so neither run measures an ever-growing journal file.
constexpr std::int64_t kWritesPerScene = 4096;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mt-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> KeyNames() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeyCount; ++i) keys.push_back("progress.track" + std::to_string(i) + ".best");
  return keys;
}

double PercentileMicros(const std::vector<double>& sortedNanos, double fraction) {
  if (sortedNanos.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sortedNanos.size())));
  return sortedNanos[std::clamp<std::size_t>(rank, 1, sortedNanos.size()) - 1] / 1000.0;
}

void BM_StoreWrite(benchmark::State& state) {
  const BenchDir dir;
  const auto store = engine::SaveStore::Open(dir / "save.db");
  const std::vector<std::string> keys = KeyNames();
  std::vector<double> latencyNanos;
  latencyNanos.reserve(static_cast<std::size_t>(state.max_iterations));
  std::int64_t written = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    store->SetInt(keys[static_cast<std::size_t>(written % kKeyCount)], static_cast<int>(written));
    latencyNanos.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    if (++written % kWritesPerScene == 0) {
      state.PauseTiming();
      store->Checkpoint();
      state.ResumeTiming();
    }
  }
  std::sort(latencyNanos.begin(), latencyNanos.end());
  state.counters["p50_us"] = PercentileMicros(latencyNanos, 0.50);
  state.counters["p99_us"] = PercentileMicros(latencyNanos, 0.99);
  state.counters["p99_9_us"] = PercentileMicros(latencyNanos, 0.999);
  state.counters["max_us"] = latencyNanos.empty() ? 0.0 : latencyNanos.back() / 1000.0;
}
BENCHMARK(BM_StoreWrite);

// The floor: the same table, settings and upsert with nothing of the store around them.
class RawSaveFile {
 public:
  explicit RawSaveFile(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
         "CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    if (sqlite3_prepare_v3(db_,
                           "INSERT INTO save_values(key, kind, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
  }
  ~RawSaveFile() {
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
  }
  RawSaveFile(const RawSaveFile&) = delete;
  RawSaveFile& operator=(const RawSaveFile&) = delete;

  void WriteInt(const std::string& key, int value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, 0);
    sqlite3_bind_int(upsert_, 3, value);
    if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
  }
  void Checkpoint() { sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr); }

 private:
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

void BM_SqliteRawWrite(benchmark::State& state) {
  const BenchDir dir;
  RawSaveFile file(dir / "raw.db");
  const std::vector<std::string> keys = KeyNames();
  std::int64_t written = 0;
  for (auto _ : state) {
    file.WriteInt(keys[static_cast<std::size_t>(written % kKeyCount)], static_cast<int>(written));
    if (++written % kWritesPerScene == 0) {
      state.PauseTiming();
      file.Checkpoint();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SqliteRawWrite);

// The writes of one race result (cash, progress, first-attempt marker), one transaction each or
// all three in one SaveBatch: what committing a result whole costs at the finish line.
void BM_StoreResult(benchmark::State& state) {
  const bool batched = state.range(0) != 0;
  const BenchDir dir;
  const auto store = engine::SaveStore::Open(dir / "save.db");
  std::int64_t results = 0;
  for (auto _ : state) {
    std::optional<engine::SaveBatch> batch;
    if (batched) batch.emplace(*store);
    store->AddInt("cash", 1560);
    store->SetInt("RaceLapsmode", static_cast<int>(results % 10));
    store->SetInt("firsttime_racelaps" + std::to_string(results % 10), 1);
    batch.reset();
    if (++results % (kWritesPerScene / 3) == 0) {
      state.PauseTiming();
      store->Checkpoint();
      state.ResumeTiming();
    }
  }
  state.SetLabel(batched ? "one batch" : "three transactions");
}
BENCHMARK(BM_StoreResult)->Arg(0)->Arg(1);

}  // namespace
