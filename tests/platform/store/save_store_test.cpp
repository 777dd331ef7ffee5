/*
 * Exercises the save store against real files, each test in its own scratch folder, and checks
 * both what the store answers and what is left on disk. Most tests write through one store, close
 * it and look again, through a reopened store or a raw SQLite connection that bypasses it. Closing
 * matters, because a save held by one store refuses a second. The recovery half first spoils a
 * save, then opens it and compares the file moved aside with a snapshot taken beforehand. The last
 * part checks how aside names, float text and the default save path are formed.
 */
#include "platform/store/SaveStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <random>

#include "platform/store/SaveFileAside.h"
#include "tests/platform/store/store_test_support.h"
#include "tests/support/ScopedEnv.h"

namespace engine {

// Readable failure messages for lists of stored values.
void PrintTo(const StoredValue& value, std::ostream* out) {
  *out << '{' << ::testing::PrintToString(value.key) << ", kind " << static_cast<int>(value.kind) << ", "
       << ::testing::PrintToString(value.text) << '}';
}

namespace {

using namespace std::string_literals;
using store_test::CapturedLog;
using store_test::RawSqlite;
using store_test::ReadBytes;
using store_test::ScratchDir;
using store_test::WriteBytes;
using mt::test::ScopedEnv;

// Picks the setter from the type held in the variant. The branches need if constexpr because the
// lambda is compiled once per type, and a string passed to SetInt would not compile.
void Put(SaveStore& store, std::string_view key, const SaveValue& value) {
  std::visit(
      [&](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, int>) {
          store.SetInt(key, held);
        } else if constexpr (std::is_same_v<Held, float>) {
          store.SetFloat(key, held);
        } else {
          store.SetString(key, held);
        }
      },
      value);
}

// Floats compare by their bits, so that -0 is not 0 and a NaN equals itself.
std::uint32_t Bits(float number) { return std::bit_cast<std::uint32_t>(number); }

// Gives what a typed getter should return: the value when the kinds match, otherwise a zero or an
// empty string. For a stored 2.5f, asking for int gives 0 and asking for float gives 2.5.
template <class Wanted>
Wanted HeldOrDefault(const SaveValue& value) {
  const Wanted* held = std::get_if<Wanted>(&value);
  return held != nullptr ? *held : Wanted{};
}

std::vector<std::string> KeysOf(const std::vector<StoredValue>& values) {
  std::vector<std::string> keys;
  for (const StoredValue& value : values) keys.push_back(value.key);
  return keys;
}

// One value with the text the store should list for it. The text is written out by hand, so
// DumpText is not checked against itself.
struct ValueCase {
  std::string name;
  SaveValue value;
  std::string dumpText;
};

// Names must stay unique, since some tests use them as keys: a repeated name would overwrite one
// row while the expected list still held two. The s suffix matters for the text with a NUL, which
// keeps its full 12 bytes; a plain literal would end at "before".
const std::vector<ValueCase>& ValueCases() {
  static const std::vector<ValueCase> cases = {
      {"int zero", 0, "0"},
      {"int negative", -7, "-7"},
      {"int largest", INT_MAX, "2147483647"},
      {"int smallest", INT_MIN, "-2147483648"},
      {"float tenth", 0.1f, "0.1"},
      {"float third", 1.0f / 3.0f, "0.33333334"},
      {"float big", 1e10f, "1e+10"},
      {"float exact integer", 16777216.0f, "16777216"},
      {"float negative zero", -0.0f, "-0"},
      {"float smallest normal", FLT_MIN, "1.1754944e-38"},
      {"float smallest subnormal", std::numeric_limits<float>::denorm_min(), "1e-45"},
      {"float largest", FLT_MAX, "3.4028235e+38"},
      {"float infinity", -std::numeric_limits<float>::infinity(), "-inf"},
      {"float nan", std::numeric_limits<float>::quiet_NaN(), "nan"},
      {"string empty", ""s, ""},
      {"string plain", "Mud Pit Canyon"s, "Mud Pit Canyon"},
      {"string with nul", "before\0after"s, "before\0after"s},
      {"string unicode", "Grüße 🚚 トラック"s, "Grüße 🚚 トラック"},
      {"string sql", "'); DROP TABLE save_values; --"s, "'); DROP TABLE save_values; --"},
      {"string long", std::string(100000, 'x'), std::string(100000, 'x')},
  };
  return cases;
}

// Members outlive the locals of the test body, so a store opened there is closed before dir_
// removes the folder.
class SaveStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path SaveFile() const { return dir_ / "save.db"; }
  // Opens a new store on the same path at each call. Release the previous one first, or the call
  // throws.
  std::unique_ptr<SaveStore> OpenSave() const { return SaveStore::Open(SaveFile()); }

  ScratchDir dir_;
};

TEST_F(SaveStoreTest, MissingKeysReadAsDefaults) {
  const auto store = OpenSave();
  for (const std::string key : {"never-written", ""}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store->GetInt(key), 0);
    // Comparing bits makes a default of -0 fail here, which an ordinary float comparison would let
    // through.
    EXPECT_EQ(Bits(store->GetFloat(key)), Bits(0.0f));
    EXPECT_EQ(store->GetString(key), "");
    EXPECT_FALSE(store->HasKey(key));
    EXPECT_EQ(store->Get(key), std::nullopt);
  }
  EXPECT_TRUE(store->All().empty());
}

TEST_F(SaveStoreTest, EachKindReadsBackExactlyAndOtherGettersGiveTheirDefault) {
  const auto store = OpenSave();
  for (const ValueCase& c : ValueCases()) {
    SCOPED_TRACE(c.name);
    // The key is the same for each case, so every write after the first also replaces a value. A
    // remnant of the previous case would show up in one of the getters below.
    Put(*store, "value", c.value);
    EXPECT_TRUE(store->HasKey("value"));
    EXPECT_EQ(store->Get("value"), (StoredValue{"value", KindOf(c.value), c.dumpText}));
    EXPECT_EQ(store->GetInt("value"), HeldOrDefault<int>(c.value));
    EXPECT_EQ(Bits(store->GetFloat("value")), Bits(HeldOrDefault<float>(c.value)));
    EXPECT_EQ(store->GetString("value"), HeldOrDefault<std::string>(c.value));
  }
}

TEST_F(SaveStoreTest, WritingAnotherKindReplacesTheValue) {
  const auto store = OpenSave();
  const SaveValue samples[] = {42, 2.5f, "forty-two"s};
  // Runs nine ordered pairs, three of them writing the same value twice. The one-element list
  // expected from All() shows that a write replaces the row and doesn't add a second one under the
  // same key.
  for (const SaveValue& first : samples) {
    for (const SaveValue& second : samples) {
      SCOPED_TRACE(DumpText(first) + " then " + DumpText(second));
      Put(*store, "slot", first);
      Put(*store, "slot", second);
      EXPECT_EQ(store->All(), (std::vector<StoredValue>{{"slot", KindOf(second), DumpText(second)}}));
      EXPECT_EQ(store->GetInt("slot"), HeldOrDefault<int>(second));
      EXPECT_EQ(Bits(store->GetFloat("slot")), Bits(HeldOrDefault<float>(second)));
      EXPECT_EQ(store->GetString("slot"), HeldOrDefault<std::string>(second));
    }
  }
}

TEST_F(SaveStoreTest, ValuesSurviveReopeningListedInKeyOrder) {
  std::vector<StoredValue> expected;
  {
    // The inner scope closes this store before the reopening below, so the values have to come
    // back from the file.
    const auto store = OpenSave();
    for (const ValueCase& c : ValueCases()) {
      Put(*store, c.name, c.value);
      expected.push_back({c.name, KindOf(c.value), c.dumpText});
    }
  }
  // The cases are listed by kind, not by key, so the expectation is sorted to match the key order
  // that All() gives.
  std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  const auto reopened = OpenSave();
  EXPECT_EQ(reopened->All(), expected);
  EXPECT_EQ(reopened->GetInt("int smallest"), INT_MIN);
  EXPECT_EQ(reopened->GetString("string with nul"), "before\0after"s);
}

TEST_F(SaveStoreTest, DeleteKeyRemovesOnlyThatKey) {
  {
    const auto store = OpenSave();
    store->SetInt("laps", 3);
    store->SetFloat("best-lap", 61.25f);
    store->SetString("driver", "Bo");
    store->DeleteKey("best-lap");
    // Deleting a key that was never written must neither throw nor disturb the other rows.
    store->DeleteKey("never-there");
    EXPECT_FALSE(store->HasKey("best-lap"));
    EXPECT_EQ(store->GetFloat("best-lap"), 0.0f);
  }
  const auto reopened = OpenSave();
  EXPECT_EQ(reopened->All(), (std::vector<StoredValue>{{"driver", ValueKind::String, "Bo"}, {"laps", ValueKind::Int, "3"}}));
}

TEST_F(SaveStoreTest, DeleteAllEmptiesTheSaveAndItStaysUsable) {
  {
    const auto store = OpenSave();
    for (const ValueCase& c : ValueCases()) Put(*store, c.name, c.value);
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(store->HasKey("int zero"));
    // Writing after the wipe, through the same open store, shows that the table itself is still
    // there and not just its rows gone.
    store->SetInt("after", 7);
  }
  EXPECT_EQ(OpenSave()->All(), (std::vector<StoredValue>{{"after", ValueKind::Int, "7"}}));
}

TEST_F(SaveStoreTest, OddKeysAreStoredVerbatim) {
  // Each key targets a way of mishandling text: quotes and SQL fragments for pasted statements, %
  // and _ for pattern matching, "?1" for parameter syntax, UPPER and upper for case folding, and a
  // NUL for C string lengths.
  const std::vector<std::string> keys = {
      "it's", "\"quoted\"", "semi;colon", "'); DROP TABLE save_values; --", "x' OR '1'='1", "100%_done?",
      "ключ", "トラック🚚", "", " padded ", "nul\0inside"s, "UPPER", "upper", "line\nbreak", "?1",
  };
  std::vector<std::string> sorted = keys;
  // std::string compares bytes as unsigned, so the Cyrillic and Japanese keys come after the ASCII
  // ones. The ORDER BY queries below are expected to give the same order.
  std::sort(sorted.begin(), sorted.end());
  {
    const auto store = OpenSave();
    // Each value equals its key, so one sorted list can check both columns further down.
    for (const std::string& key : keys) store->SetString(key, key);
    for (const std::string& key : keys) EXPECT_EQ(store->GetString(key), key) << ::testing::PrintToString(key);
    EXPECT_EQ(KeysOf(store->All()), sorted);
    // A view with no pointer at all still means the empty key, not a NULL one.
    store->SetString(std::string_view{}, "through an empty view");
    EXPECT_EQ(store->GetString(""), "through an empty view");
    // Puts the empty value back under the empty key. Otherwise the value column read below would
    // hold "through an empty view" where the sorted list has an empty string.
    store->SetString("", "");
  }
  RawSqlite raw(SaveFile());
  EXPECT_EQ(raw.Column("SELECT key FROM save_values ORDER BY key"), sorted);
  EXPECT_EQ(raw.Column("SELECT value FROM save_values ORDER BY key"), sorted);
}

TEST_F(SaveStoreTest, KindsFromANewerGameReadAsMissingUntilOverwritten) {
  // Opening and closing once creates the table that the raw insert needs.
  OpenSave().reset();
  // The temporary connection closes at the end of this statement, before the store opens the file.
  RawSqlite(SaveFile()).Exec("INSERT INTO save_values(key, kind, value) VALUES('future', 7, x'00ff')");
  const auto store = OpenSave();
  EXPECT_FALSE(store->HasKey("future"));
  EXPECT_TRUE(store->All().empty());
  // The hidden row still occupies the key in the table, so this write has to replace it and not
  // fail as a duplicate.
  store->SetInt("future", 1);
  EXPECT_EQ(store->Get("future"), (StoredValue{"future", ValueKind::Int, "1"}));
}

TEST_F(SaveStoreTest, CreatesMissingFolders) {
  const std::filesystem::path nested = dir_ / "a" / "b" / "c" / "save.db";
  const auto store = SaveStore::Open(nested);
  store->SetInt("x", 1);
  EXPECT_EQ(store->Path(), nested);
  EXPECT_TRUE(std::filesystem::is_regular_file(nested));
  EXPECT_EQ(store->GetInt("x"), 1);
}

TEST_F(SaveStoreTest, WithNoPlaceForASaveFileTheGamePlaysOnUnsaved) {
  // A regular file stands where the parent folder should be, so neither the folder nor the
  // database can be created.
  const std::filesystem::path plainFile = dir_ / "not-a-folder";
  WriteBytes(plainFile, "plain file");
  const CapturedLog log(dir_ / "log.txt");
  const auto store = SaveStore::Open(plainFile / "save.db");
  ASSERT_TRUE(store->problem().has_value());
  EXPECT_EQ(store->problem()->kind, SaveProblemKind::CannotWrite);
  EXPECT_NE(store->problem()->reason.find((plainFile / "save.db").string()), std::string::npos);
  store->SetInt("cash", 700);
  EXPECT_EQ(store->GetInt("cash"), 700) << "the run goes on with what it wrote";
  EXPECT_EQ(ReadBytes(plainFile), "plain file");
  const std::string logged = log.Text();
  // Exactly one line is expected for the opening and the write together: the problem is logged
  // once, not again for each value that can't be saved.
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
}

// Two copies of the game on one save would each write over the other's progress.
TEST_F(SaveStoreTest, ASecondStoreOnAnOpenSaveIsRefusedUntilTheFirstCloses) {
  auto first = OpenSave();
  first->SetInt("cash", 3820);
  EXPECT_THROW(OpenSave(), StoreError);
  // Writes after the refused opening, to show that the attempt took nothing away from the store
  // that holds the save.
  first->SetInt("cash", 3900);
  EXPECT_FALSE(first->problem().has_value()) << "the first copy keeps saving";
  first.reset();
  EXPECT_EQ(OpenSave()->GetInt("cash"), 3900);
  // A save in use must not be mistaken for a damaged one and moved from under its owner.
  EXPECT_TRUE(store_test::FilesStartingWith(dir_.path(), "save.db.corrupt").empty());
}

TEST_F(SaveStoreTest, SaveLockedByAnotherProgramIsLeftAlone) {
  OpenSave()->SetInt("progress", 9);
  {
    RawSqlite other(SaveFile());
    // With a write-ahead journal, BEGIN EXCLUSIVE alone still lets others read. The exclusive
    // locking mode, set before the file is first touched, shuts readers out as well.
    other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_THROW(OpenSave(), StoreError);
    // In exclusive locking mode the file locks outlast the COMMIT. They go when the connection
    // closes at the end of this scope, which is why the last opening comes after it.
    other.Exec("COMMIT");
  }
  EXPECT_TRUE(store_test::FilesStartingWith(dir_.path(), "save.db.corrupt").empty());
  EXPECT_EQ(OpenSave()->GetInt("progress"), 9);
}

// SQLite's default folds the journal in every 1000 pages, on whichever write crosses the line.
TEST_F(SaveStoreTest, JournalIsFoldedInOnlyWhenAsked) {
  const auto store = OpenSave();
  std::filesystem::path journal = SaveFile();
  // Appends to the file name; the / operator would look for a file inside a folder called save.db.
  journal += "-wal";
  constexpr int kWrites = 1200;  // one changed page each, so well past that line
  for (int i = 0; i < kWrites; ++i) store->SetInt("counter", i);
  // A journal frame is a 4096-byte page plus a 24-byte header, so 1200 writes make about 4.94 MB,
  // above the limit of 4.51 MB. Folding at 1000 pages would restart the journal from its beginning
  // and leave it near 4.12 MB, below the limit.
  EXPECT_GT(std::filesystem::file_size(journal), 1100u * 4096u);
  store->Checkpoint();
  // An ordinary checkpoint leaves the journal at its old size, so a length of zero shows that it
  // was also truncated.
  EXPECT_EQ(std::filesystem::file_size(journal), 0u);
  EXPECT_EQ(store->GetInt("counter"), kWrites - 1);
}

// --- Unusable save files -----------------------------------------------------------------------

// "save.db.corrupt-YYYYmmdd-HHMMSS" exactly, so companions moved along ("...-wal") do not count.
bool IsAsideName(const std::string& name) {
  const std::string prefix = "save.db.corrupt-";
  const std::string stamp = "dddddddd-dddddd";
  // The length test comes first because it keeps the indexing below in range. It also rejects
  // names with a suffix: 16 characters of prefix and 15 of stamp make 31, and "-wal" would make
  // 35.
  if (name.size() != prefix.size() + stamp.size() || !name.starts_with(prefix)) return false;
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    const char c = name[prefix.size() + i];
    // A 'd' in the pattern stands for a digit and any other character for itself. The cast is
    // needed because isdigit is undefined for negative char values.
    if (stamp[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != stamp[i]) return false;
  }
  return true;
}

std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& file : store_test::FilesStartingWith(folder, "save.db.corrupt-")) {
    if (IsAsideName(file.filename().string())) found.push_back(file);
  }
  return found;
}

// A file's bytes, or for a folder each entry's name and bytes.
std::string Snapshot(const std::filesystem::path& path) {
  if (!std::filesystem::is_directory(path)) return ReadBytes(path);
  std::string snapshot;
  // The empty prefix matches every entry, and the helper returns them sorted, so two snapshots of
  // an unchanged folder are equal whatever order the file system lists them in.
  for (const auto& entry : store_test::FilesStartingWith(path, "")) {
    snapshot += entry.filename().string() + "=" + ReadBytes(entry) + ";";
  }
  return snapshot;
}

void FillWithNoise(const std::filesystem::path& save) {
  // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing run
  // can be repeated with the same bytes.
  std::mt19937 noise(20240305);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(noise());
  WriteBytes(save, bytes);
}

// A real save whose b-tree pages are overwritten, leaving only the file header intact.
void DamagePages(const std::filesystem::path& save) {
  {
    const auto store = SaveStore::Open(save);
    // 300 values of 200 bytes are 60,000 bytes, about 15 pages of 4096, which comfortably meets
    // the check for more than four pages below.
    for (int i = 0; i < 300; ++i) store->SetString("entry-" + std::to_string(i), std::string(200, 'a' + i % 26));
  }
  std::string bytes = ReadBytes(save);
  // SQLite keeps the page size big-endian at offsets 16 and 17: bytes 0x10 and 0x00 give 4096. The
  // casts stop bytes above 0x7F from turning negative before the shift.
  const std::size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
  ASSERT_GT(bytes.size(), 4 * pageSize);
  // Starts at 1 to spare the first page, which carries the file header, so the file still looks
  // like a database when opened. In each later page the first 64 bytes go, where a b-tree page
  // keeps its own header.
  for (std::size_t page = 1; (page + 1) * pageSize <= bytes.size(); ++page) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * pageSize), 64, '\xA5');
  }
  WriteBytes(save, bytes);
  // Confirms that SQLite notices the damage. ASSERT leaves only this function, so the caller has
  // to ask for a fatal failure itself.
  ASSERT_NE(RawSqlite(save).IntegrityVerdict(), "ok");
}

void MakeFolder(const std::filesystem::path& save) {
  std::filesystem::create_directory(save);
  WriteBytes(save / "note.txt", "not a save");
}

TEST(SaveStoreRecoveryTest, UnusableSaveIsKeptAsideAndAFreshOneStarts) {
  struct Damage {
    std::string name;
    std::function<void(const std::filesystem::path&)> apply;
  };
  const Damage damages[] = {
      {"random bytes", FillWithNoise},
      {"damaged pages", DamagePages},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // A new folder for each kind of damage, so the count of aside files below covers this round
    // alone.
    const ScratchDir dir;
    const std::filesystem::path save = dir / "save.db";
    damage.apply(save);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string before = Snapshot(save);

    const CapturedLog log(dir / "log.txt");
    auto store = SaveStore::Open(save);

    const std::vector<std::filesystem::path> aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Equal bytes show that the unusable file was moved as it was, neither repaired nor rewritten
    // on the way.
    EXPECT_EQ(Snapshot(aside.front()), before);
    const std::string logged = log.Text();
    EXPECT_NE(logged.find("[warn]"), std::string::npos) << logged;
    EXPECT_NE(logged.find(save.string()), std::string::npos) << logged;
    EXPECT_NE(logged.find(aside.front().string()), std::string::npos) << logged;

    EXPECT_TRUE(store->All().empty());
    store->SetInt("fresh", 5);
    // Closes the fresh save so that it can be inspected raw and then opened again.
    store.reset();
    EXPECT_EQ(RawSqlite(save).IntegrityVerdict(), "ok");
    EXPECT_EQ(SaveStore::Open(save)->GetInt("fresh"), 5);
  }
}

// A folder may hold anything of the player's: it is never renamed, and nothing is written into it.
TEST(SaveStoreRecoveryTest, AFolderInThePlaceOfTheSaveIsLeftAlone) {
  const ScratchDir dir;
  const std::filesystem::path save = dir / "save.db";
  MakeFolder(save);
  const std::string before = Snapshot(save);
  const auto store = SaveStore::Open(save);
  ASSERT_TRUE(store->problem().has_value());
  EXPECT_NE(store->problem()->reason.find("is a folder"), std::string::npos) << store->problem()->reason;
  store->SetString("Race", "racelevel");
  EXPECT_EQ(store->GetString("Race"), "racelevel");
  EXPECT_TRUE(AsideFiles(dir.path()).empty());
  EXPECT_EQ(Snapshot(save), before);
}

TEST(SaveStoreRecoveryTest, SomeoneElsesDatabaseIsKeptAside) {
  const ScratchDir dir;
  const std::filesystem::path save = dir / "save.db";
  // A sound SQLite file that even has a table of the expected name, but with other columns.
  // Finding the table is therefore not enough to accept a file as a save.
  RawSqlite(save).Exec("CREATE TABLE save_values(name TEXT, score INTEGER); INSERT INTO save_values VALUES('theirs', 1)");
  const auto store = SaveStore::Open(save);
  store->SetInt("ours", 2);
  const std::vector<std::filesystem::path> aside = AsideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(RawSqlite(aside.front()).Column("SELECT name FROM save_values"), std::vector<std::string>{"theirs"});
  EXPECT_EQ(store->All(), (std::vector<StoredValue>{{"ours", ValueKind::Int, "2"}}));
}

// A journal left next to a fresh save would be replayed into it, or deleted by SQLite. (The -shm
// index is SQLite's own scratch, rebuilt from the journal on every open; only its move is checked.)
TEST(SaveStoreRecoveryTest, JournalFilesMoveAlongWithTheUnusableSave) {
  const ScratchDir dir;
  const std::filesystem::path save = dir / "save.db";
  FillWithNoise(save);
  WriteBytes(dir / "save.db-wal", "old journal");
  WriteBytes(dir / "save.db-shm", "old index");
  const auto store = SaveStore::Open(save);
  const std::vector<std::filesystem::path> aside = AsideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside.front().string() + "-wal"), "old journal");
  EXPECT_TRUE(std::filesystem::exists(aside.front().string() + "-shm"));
  store->SetString("fresh", "start");
  EXPECT_EQ(store->All(), (std::vector<StoredValue>{{"fresh", ValueKind::String, "start"}}));
}

// Pins local time to UTC so the aside name of a given moment is known.
class ScopedUtc {
 public:
  // Members are initialized before this body runs, so TZ is already set when tzset reads it.
  ScopedUtc() { tzset(); }

 private:
  // Members go in reverse order: TZ is put back first, then the C library rereads it.
  struct RereadZoneOnExit {
    ~RereadZoneOnExit() { tzset(); }
  } reread_;
  ScopedEnv tz_{"TZ", "UTC0"};
};

TEST(SaveFileAsideTest, NamesCarryTheLocalTimeAndACounterWhenTaken) {
  const ScratchDir dir;
  const std::filesystem::path save = dir / "save.db";
  std::vector<std::filesystem::path> asides;
  {
    const ScopedUtc utc;
    using namespace std::chrono;
    const auto when = sys_days{March / 5 / 2024} + 14h + 7min + 9s;
    // The same moment is used three times, so the second and third names collide with files
    // already there. The save is written anew each round because the move before took it away.
    for (const std::string content : {"first", "second", "third"}) {
      WriteBytes(save, content);
      std::string error;
      // A failure goes into the list as text, so the comparison below prints the reason with the
      // mismatch.
      asides.push_back(MoveAside(save, when, error).value_or("failed: " + error));
    }
  }
  const std::filesystem::path first = dir / "save.db.corrupt-20240305-140709";
  // The first file has no counter and the next one starts at 2.
  EXPECT_EQ(asides, (std::vector<std::filesystem::path>{first, first.string() + "-2", first.string() + "-3"}));
  EXPECT_EQ(ReadBytes(asides.at(0)), "first");
  EXPECT_EQ(ReadBytes(asides.at(2)), "third");
  EXPECT_FALSE(std::filesystem::exists(save));
}

// --- Text for the save dump and the save file's place ------------------------------------------

TEST(DumpTextTest, FloatTextReadsBackToTheSameFloat) {
  std::mt19937 bits(99);
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns spread over the whole range of exponents, including subnormals, where
    // random decimal numbers would rarely land.
    const float number = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // The sign and payload bits of a NaN are not all carried by its text, so it could not be
    // compared by bits.
    if (std::isnan(number)) continue;
    const std::string text = DumpText(number);
    float parsed = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    ASSERT_EQ(result.ec, std::errc()) << text;
    // from_chars succeeds on a valid prefix, so reaching the end is checked separately: "1.5x"
    // would parse as 1.5 without an error.
    ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
    ASSERT_EQ(Bits(parsed), Bits(number)) << text;
  }
}

TEST(DefaultSaveFileTest, FollowsXdgDataHome) {
  const ScopedEnv home("HOME", "/home/player");
  struct Case {
    std::string name;
    std::optional<std::string> xdgDataHome;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"set", "/data/xdg", "/data/xdg/monster-truck/save.db"},
      {"empty", "", "/home/player/.local/share/monster-truck/save.db"},
      {"unset", std::nullopt, "/home/player/.local/share/monster-truck/save.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty optional stands for an unset variable. An empty string must lead to the same
    // fallback under HOME, not to a path starting at /monster-truck.
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(DefaultSaveFile(), c.expected);
  }
}

}  // namespace
}  // namespace engine
