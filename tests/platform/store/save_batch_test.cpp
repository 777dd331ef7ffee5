// The writes of one result go to the save together or not at all, and sums of stored numbers
// stop at the ends of the int range instead of wrapping.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "platform/store/SaveStore.h"
#include "tests/platform/store/fault_vfs.h"
#include "tests/platform/store/store_test_support.h"

namespace engine {
namespace {

using store_test::FaultyFiles;
using store_test::ScratchDir;

// Checks that a SaveBatch turns several store writes into one unit, which ends when the batch
// leaves its scope. Each test starts from a file holding cash 1000 and a text marker, then
// compares what the running store reads with what a reopened file holds. The two views agree while
// saving works and part once FaultyFiles makes a write fail. The last test covers AddInt, which
// clamps sums to the int range.
class SaveBatchTest : public ::testing::Test {
 protected:
  SaveBatchTest() {
    store_ = SaveStore::Open(SaveFile());
    store_->SetInt("cash", 1000);
    store_->SetString("firsttime_racelaps19", "old marker");
  }
  std::filesystem::path SaveFile() const { return dir_ / "save.db"; }
  /// Closes the store and opens the file afresh: what a next start of the game would find.
  std::vector<StoredValue> WhatTheFileHolds() {
    // The old store must be closed before the file is opened again. It leaves store_ null, so
    // tests call this last.
    store_.reset();
    return SaveStore::Open(SaveFile())->All();
  }
  /// A payout and the progress it opens, as the finish of a won race writes them.
  void WriteResult() {
    // The marker is deleted and set again as an Int, so one batch carries a delete and a write of
    // the same key.
    store_->SetInt("cash", 2560);
    store_->SetInt("RaceLapsmode", 2);
    store_->DeleteKey("firsttime_racelaps19");
    store_->SetInt("firsttime_racelaps19", 1);
  }

  // The order matters: files_ is the default VFS before the constructor opens the store, and
  // members go in reverse, so the store closes before the VFS is unregistered.
  ScratchDir dir_;
  FaultyFiles files_;
  std::unique_ptr<SaveStore> store_;
};

// Comparisons with All() depend on order. Rows are listed by key with capitals first, so
// RaceLapsmode comes before cash.
const std::vector<StoredValue> kBefore = {{"cash", ValueKind::Int, "1000"},
                                          {"firsttime_racelaps19", ValueKind::String, "old marker"}};
const std::vector<StoredValue> kAfterResult = {{"RaceLapsmode", ValueKind::Int, "2"},
                                               {"cash", ValueKind::Int, "2560"},
                                               {"firsttime_racelaps19", ValueKind::Int, "1"}};

TEST_F(SaveBatchTest, ABatchCommitsAllItsWritesAndNestedOnesJoinIt) {
  {
    SaveBatch result(*store_);
    {
      SaveBatch payout(*store_);
      store_->SetInt("cash", 2560);
    }
    store_->SetInt("RaceLapsmode", 2);
    store_->Checkpoint();  // a scene load inside a result must not cut it in two
    // No DeleteKey is needed first: SetInt over the old text also changes the stored kind to Int.
    store_->SetInt("firsttime_racelaps19", 1);
    EXPECT_EQ(store_->All(), kAfterResult) << "the game reads its writes before the batch ends";
  }
  EXPECT_FALSE(store_->problem().has_value());
  EXPECT_EQ(WhatTheFileHolds(), kAfterResult);
}

TEST_F(SaveBatchTest, ABatchLeftByAnExceptionUndoesItsWritesInTheFileAndInMemory) {
  try {
    SaveBatch result(*store_);
    WriteResult();
    // Wiping everything as well means the undo has to bring back removed rows, not just changed
    // values.
    store_->DeleteAll();
    throw std::runtime_error("the result screen is missing");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store_->All(), kBefore);
  // This write comes after the undo and must reach the file too, which shows that the abandoned
  // batch no longer holds later writes.
  store_->SetInt("after", 1);
  EXPECT_EQ(store_->GetInt("after"), 1) << "the store goes on working";
  std::vector<StoredValue> expected = kBefore;
  expected.insert(expected.begin(), {"after", ValueKind::Int, "1"});
  EXPECT_EQ(WhatTheFileHolds(), expected);
}

TEST_F(SaveBatchTest, AnInnerBatchLeftByAnExceptionUndoesOnlyItsOwnWrites) {
  {
    SaveBatch result(*store_);
    store_->SetInt("cash", 2560);
    try {
      SaveBatch offer(*store_);
      store_->SetInt("cash", -940);
      store_->SetString("car1", "unlock");
      throw std::runtime_error("no offer panel");
    } catch (const std::runtime_error&) {
    }
    // The undo goes back to the outer batch's 2560, neither to the -940 of the inner one nor to
    // the 1000 from before both.
    EXPECT_EQ(store_->GetInt("cash"), 2560);
    EXPECT_FALSE(store_->HasKey("car1"));
  }
  EXPECT_EQ(WhatTheFileHolds(), (std::vector<StoredValue>{{"cash", ValueKind::Int, "2560"},
                                                          {"firsttime_racelaps19", ValueKind::String, "old marker"}}));
}

TEST_F(SaveBatchTest, ADiskThatFailsAtTheCommitKeepsTheFileAsBeforeTheBatch) {
  {
    SaveBatch result(*store_);
    WriteResult();
    // Set after the writes and just before the brace, with writesBeforeFailure at 0, so the first
    // file write made while the batch ends fails.
    files_.Set({.failWrites = SQLITE_FULL});
  }
  ASSERT_TRUE(store_->problem().has_value());
  EXPECT_EQ(store_->problem()->kind, SaveProblemKind::DiskFull);
  EXPECT_EQ(store_->All(), kAfterResult) << "the run plays on with its result";
  files_.Set({});
  EXPECT_EQ(WhatTheFileHolds(), kBefore);
}

TEST_F(SaveBatchTest, ABatchAfterSavingStoppedReachesOnlyWhatTheRunReads) {
  files_.Set({.failWrites = SQLITE_IOERR_WRITE});
  store_->SetInt("cash", 1500);  // this one fails: saving stops here
  files_.Set({});  // the disk is back, but the file keeps the state it had
  {
    SaveBatch result(*store_);
    WriteResult();
  }
  // The file keeps cash at 1000: neither the failed 1500 nor the batch's 2560 reaches it, though
  // the run reads 2560.
  EXPECT_EQ(store_->All(), kAfterResult);
  EXPECT_EQ(WhatTheFileHolds(), kBefore);
}

// `stored` puts cash into its starting state, `delta` goes to AddInt, and `expected` is both the
// returned and the stored value.
struct AddCase {
  std::string name;
  std::function<void(SaveStore&)> stored;
  int delta;
  int expected;
};

TEST_F(SaveBatchTest, AddIntStopsAtTheEndsOfTheIntRange) {
  // Sums inside the range stay exact and may go negative: 300 - 450 gives -150. Past an end they
  // stop there, so INT_MAX + 1560 stays INT_MAX. A missing key, a word or a float counts as 0, so
  // adding 20 gives 20.
  const AddCase cases[] = {
      {"missing key", [](SaveStore& s) { s.DeleteKey("cash"); }, 500, 500},
      {"prize on cash", [](SaveStore& s) { s.SetInt("cash", 1000); }, 1560, 2560},
      {"prize on the largest cash", [](SaveStore& s) { s.SetInt("cash", INT_MAX); }, 1560, INT_MAX},
      {"largest prize on the largest cash", [](SaveStore& s) { s.SetInt("cash", INT_MAX); }, INT_MAX, INT_MAX},
      {"just below the top", [](SaveStore& s) { s.SetInt("cash", INT_MAX - 10); }, 4, INT_MAX - 6},
      {"a cost below the smallest", [](SaveStore& s) { s.SetInt("cash", INT_MIN); }, -1, INT_MIN},
      {"the smallest cost on the smallest", [](SaveStore& s) { s.SetInt("cash", INT_MIN); }, INT_MIN, INT_MIN},
      {"stunt damage over the price", [](SaveStore& s) { s.SetInt("cash", 300); }, -450, -150},
      {"a hand-edited word", [](SaveStore& s) { s.SetString("cash", "lots"); }, 20, 20},
      {"a hand-edited float", [](SaveStore& s) { s.SetFloat("cash", 1e30f); }, 20, 20},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.stored(*store_);
    EXPECT_EQ(store_->AddInt("cash", c.delta), c.expected);
    // Compares the kind too: text or a float under the key must have become an Int.
    EXPECT_EQ(store_->Get("cash"), (StoredValue{"cash", ValueKind::Int, std::to_string(c.expected)}));
  }
  // Reopening shows that the clamped sum is what the file holds, not just what the running store
  // returns.
  store_->SetInt("cash", INT_MAX);
  store_->AddInt("cash", 1);
  store_.reset();
  EXPECT_EQ(SaveStore::Open(SaveFile())->GetInt("cash"), INT_MAX);
}

}  // namespace
}  // namespace engine
