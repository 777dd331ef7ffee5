// A save file that cannot be written (a full disk, a failing disk, a file the player may not
// write) is not a damaged one: it is left exactly as it is, the game is told once why progress is
// not being saved, and the run plays on with what it writes kept in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/store/SaveStore.h"
#include "tests/platform/store/fault_vfs.h"
#include "tests/platform/store/store_test_support.h"

namespace engine {
namespace {

using store_test::CapturedLog;
using store_test::FaultPlan;
using store_test::FaultyFiles;
using store_test::ReadBytes;
using store_test::ScratchDir;

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Every file of the folder with its size and a hash of its bytes, so a test sees that nothing was
// renamed or changed.
std::string FolderSnapshot(const std::filesystem::path& folder, const std::filesystem::path& skip) {
  std::string snapshot;
  for (const auto& file : store_test::FilesStartingWith(folder, "")) {
    if (file == skip) continue;
    const std::string bytes = ReadBytes(file);
    snapshot += file.filename().string() + " " + std::to_string(bytes.size()) + " bytes, hash " +
                std::to_string(std::hash<std::string>{}(bytes)) + "\n";
  }
  return snapshot;
}

class SaveStoreFaultTest : public ::testing::Test {
 protected:
  std::filesystem::path SaveFile() const { return dir_ / "save.db"; }
  std::filesystem::path LogFile() const { return dir_ / "log.txt"; }
  std::string Snapshot() const { return FolderSnapshot(dir_.path(), LogFile()); }

  // A save from an earlier run: some progress, in Arabic.
  void SaveEarlierProgress() {
    const auto store = SaveStore::Open(SaveFile());
    store->SetInt("cash", 1234);
    store->SetInt("language", 1);
  }

  /// Opens the save and listens for its problem, counting the calls.
  std::unique_ptr<SaveStore> OpenListening() {
    auto store = SaveStore::Open(SaveFile());
    store->OnProblem([this](const SaveProblem& problem) {
      ++told_;
      toldKind_ = problem.kind;
    });
    return store;
  }

  ScratchDir dir_;
  FaultyFiles files_;
  int told_ = 0;
  SaveProblemKind toldKind_ = SaveProblemKind::CannotWrite;
};

struct OpenFault {
  std::string name;
  FaultPlan plan;
  bool earlierSave;          // a save from an earlier run lies there
  SaveProblemKind kind;
  bool progressStillShown;   // what the earlier run saved can still be read and played
};

TEST_F(SaveStoreFaultTest, AFileThatCannotBeWrittenIsLeftAloneAndTheRunPlaysOnUnsaved) {
  const OpenFault faults[] = {
      {"no permission", {.failOpen = SQLITE_CANTOPEN}, true, SaveProblemKind::CannotWrite, false},
      {"someone else's file, readable", {.readOnly = true}, true, SaveProblemKind::CannotWrite, true},
      {"unreadable disk", {.failReads = SQLITE_IOERR_READ}, true, SaveProblemKind::CannotWrite, false},
      {"full disk, no save yet", {.failWrites = SQLITE_FULL}, false, SaveProblemKind::DiskFull, false},
      {"failing disk, no save yet", {.failWrites = SQLITE_IOERR_WRITE}, false, SaveProblemKind::CannotWrite, false},
  };
  for (const OpenFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    if (fault.earlierSave) SaveEarlierProgress();
    const std::string before = Snapshot();
    told_ = 0;
    {
      const CapturedLog log(LogFile());
      files_.Set(fault.plan);
      const auto store = OpenListening();
      ASSERT_TRUE(store->problem().has_value());
      EXPECT_EQ(store->problem()->kind, fault.kind);
      EXPECT_EQ(told_, 1);
      EXPECT_EQ(toldKind_, fault.kind);
      EXPECT_EQ(store->GetInt("cash"), fault.progressStillShown ? 1234 : 0);
      EXPECT_EQ(store->problem()->savedProgressRead, fault.progressStillShown);

      store->SetInt("cash", 5000);
      store->SetString("Race", "racelevel");
      store->DeleteKey("language");
      EXPECT_EQ(store->GetInt("cash"), 5000);
      EXPECT_EQ(store->GetString("Race"), "racelevel");
      EXPECT_FALSE(store->HasKey("language"));
      store->Checkpoint();
      EXPECT_EQ(told_, 1) << "told once";
      const std::string logged = log.Text();
      EXPECT_EQ(Lines(logged), 1) << logged;
      EXPECT_NE(logged.find("[error]"), std::string::npos) << logged;
      EXPECT_NE(logged.find(SaveFile().string()), std::string::npos) << logged;
    }
    files_.Set({});
    if (fault.earlierSave) {
      EXPECT_EQ(Snapshot(), before) << "nothing renamed, nothing changed";
      EXPECT_EQ(SaveStore::Open(SaveFile())->GetInt("cash"), 1234);
    }
    EXPECT_TRUE(store_test::FilesStartingWith(dir_.path(), "save.db.corrupt").empty());
  }
}

struct WriteFault {
  std::string name;
  int code;
  SaveProblemKind kind;
  std::string logMentions;
};

TEST_F(SaveStoreFaultTest, AWriteThatFailsStopsSavingOnceAndTheFileKeepsItsLastState) {
  const WriteFault faults[] = {
      {"full disk", SQLITE_FULL, SaveProblemKind::DiskFull, "full"},
      {"failing disk", SQLITE_IOERR_WRITE, SaveProblemKind::CannotWrite, "I/O error"},
  };
  for (const WriteFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    SaveEarlierProgress();
    told_ = 0;
    {
      const CapturedLog log(LogFile());
      const auto store = OpenListening();
      store->SetInt("RaceLapsmode", 2);
      EXPECT_FALSE(store->problem().has_value());

      files_.Set({.failWrites = fault.code});
      store->SetInt("cash", 2000);
      ASSERT_TRUE(store->problem().has_value());
      EXPECT_EQ(store->problem()->kind, fault.kind);
      EXPECT_EQ(store->GetInt("cash"), 2000) << "the run sees what it wrote";
      // The disk comes back: the file still keeps its state from before the failure, never a
      // part of what came later.
      files_.Set({});
      store->SetInt("RaceLapsmode", 3);
      store->DeleteAll();
      store->SetFloat("gamemusic", 0.5f);
      EXPECT_EQ(store->GetFloat("gamemusic"), 0.5f);
      EXPECT_EQ(told_, 1);
      const std::string logged = log.Text();
      EXPECT_EQ(Lines(logged), 1) << logged;
      EXPECT_NE(logged.find("'cash'"), std::string::npos) << logged;
      EXPECT_NE(logged.find(fault.logMentions), std::string::npos) << logged;
    }
    const auto reopened = SaveStore::Open(SaveFile());
    EXPECT_EQ(reopened->All(), (std::vector<StoredValue>{{"RaceLapsmode", ValueKind::Int, "2"},
                                                         {"cash", ValueKind::Int, "1234"},
                                                         {"language", ValueKind::Int, "1"}}));
    EXPECT_FALSE(reopened->problem().has_value());
    EXPECT_TRUE(store_test::FilesStartingWith(dir_.path(), "save.db.corrupt").empty());
  }
}

}  // namespace
}  // namespace engine
