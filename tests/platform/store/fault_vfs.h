#pragma once
// Real file faults for the save store, injected where SQLite meets the file system: a VFS that
// passes every call to the system's own and fails the ones a test asks for, the way a full disk,
// a failing disk or a file the player may not write answers. While a FaultyFiles lives it is the
// default VFS, so the store under test uses it with no change of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace engine::store_test {

/// What the faulty file system does; FaultyFiles::Set may change it while the store runs.
struct FaultPlan {
  /// Opening the save file (not its journal) fails with this SQLite code; SQLITE_OK for no fault.
  int failOpen = SQLITE_OK;
  /// The save file opens read-only, as for a file of someone else's or on a read-only mount.
  bool readOnly = false;
  /// Reads of the save file fail with this code (an unreadable disk); SQLITE_OK for none.
  int failReads = SQLITE_OK;
  /// Writes to any file fail with this code (SQLITE_FULL, SQLITE_IOERR_WRITE...) once
  /// `writesBeforeFailure` more writes went through; SQLITE_OK for none.
  int failWrites = SQLITE_OK;
  int writesBeforeFailure = 0;
};

class FaultyFiles {
 public:
  FaultyFiles() {
    Set(FaultPlan{});
    real_ = sqlite3_vfs_find(nullptr);
    Real() = real_;
    vfs_ = *real_;
    vfs_.zName = "mt-faulty-files";
    vfs_.szOsFile = static_cast<int>(sizeof(FaultFile)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
  }
  ~FaultyFiles() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FaultyFiles(const FaultyFiles&) = delete;
  FaultyFiles& operator=(const FaultyFiles&) = delete;

  /// Applies `plan` from the next file call on; writes are counted afresh from here.
  void Set(const FaultPlan& plan) {
    Plan() = plan;
    Writes() = 0;
  }

 private:
  // The faulty file: SQLite's own file object follows it in the same allocation.
  struct FaultFile {
    sqlite3_file base;
    bool mainDb;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static FaultPlan& Plan() {
    static FaultPlan plan;
    return plan;
  }
  static sqlite3_vfs*& Real() {
    static sqlite3_vfs* real = nullptr;
    return real;
  }
  static std::atomic<int>& Writes() {
    static std::atomic<int> writes{0};
    return writes;
  }
  static sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real(); }
  static bool MainDb(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->mainDb; }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultFile*>(file);
    faulty->base.pMethods = nullptr;
    faulty->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const FaultPlan& plan = Plan();
    if (faulty->mainDb && plan.failOpen != SQLITE_OK) return plan.failOpen;
    if (faulty->mainDb && plan.readOnly) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int realFlags = 0;
    const int opened = Real()->xOpen(Real(), name, faulty->real(), flags, &realFlags);
    if (outFlags) *outFlags = realFlags;
    if (faulty->real()->pMethods) faulty->base.pMethods = &kMethods;
    return opened;
  }

  static int Close(sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); }
  static int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    if (MainDb(f) && Plan().failReads != SQLITE_OK) return Plan().failReads;
    return RealOf(f)->pMethods->xRead(RealOf(f), out, amount, offset);
  }
  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    const FaultPlan& plan = Plan();
    if (plan.failWrites != SQLITE_OK && Writes() >= plan.writesBeforeFailure) return plan.failWrites;
    ++Writes();
    return RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return RealOf(f)->pMethods->xTruncate(RealOf(f), size); }
  static int Sync(sqlite3_file* f, int flags) { return RealOf(f)->pMethods->xSync(RealOf(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
  static int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) {
    return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
  }
  static int FileControl(sqlite3_file* f, int op, void* arg) {
    return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) {
    return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
  }
  static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return RealOf(f)->pMethods->xShmMap(RealOf(f), region, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag); }
  static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return RealOf(f)->pMethods->xFetch(RealOf(f), offset, amount, out);
  }
  static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return RealOf(f)->pMethods->xUnfetch(RealOf(f), offset, page);
  }

  static constexpr sqlite3_io_methods kMethods = {
      3,        &Close,      &Read,       &Write,   &Truncate,    &Sync,        &FileSize, &Lock, &Unlock,
      &CheckReservedLock, &FileControl, &SectorSize, &DeviceCharacteristics, &ShmMap, &ShmLock, &ShmBarrier,
      &ShmUnmap, &Fetch, &Unfetch,
  };

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

}  // namespace engine::store_test
