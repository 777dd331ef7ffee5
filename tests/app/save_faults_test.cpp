// The save under real faults, through the game binary: two copies of the game on one save, a
// folder where the save should be, a full disk, a read-only save and a save the player may not
// open. Progress is never lost or moved aside for any of them; the game says why in one line and
// a run whose progress could not be saved exits with status 4.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"

namespace {

using mt::test::ChildProcess;
using mt::test::GameBinary;
using mt::test::RunProcess;
using mt::test::TempDir;
using namespace std::chrono_literals;

constexpr int kExitFailed = 1;
constexpr int kExitNotSaved = 4;

// A whole race: it changes the cash, so a test can tell from the save whether the result was
// written.
const std::vector<std::string> kRace = {"--headless", "--play",    "race:19", "--autopilot",
                                        "--seed",     "1",         "--seconds", "600"};
const std::vector<std::string> kShortRun = {"--headless", "--seconds", "3"};

// Takes the list by value, so the shared kRace and kShortRun stay as they are.
std::vector<std::string> With(std::vector<std::string> args, const std::filesystem::path& save) {
  args.insert(args.end(), {"--save-file", save.string()});
  return args;
}

// Waits for the game to end. A test that needs a copy still running beside it starts a
// ChildProcess instead.
mt::test::ProcessResult Game(const std::vector<std::string>& args, const std::filesystem::path& save,
                             const std::vector<std::string>& env = {}) {
  return RunProcess(GameBinary(), With(args, save), env);
}

// Asks the game's own save command, so the text keeps its line end: "1000\n", not "1000".
std::string Cash(const std::filesystem::path& save) { return Game({"save", "get", "cash"}, save).out; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The names in a folder, and their sizes: what a run must leave as it found it.
std::string Listing(const std::filesystem::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // file_size is not meant for folders, so anything but a regular file is listed with size 0.
    const auto size = entry.is_regular_file() ? std::filesystem::file_size(entry.path()) : 0;
    entries.push_back(entry.path().filename().string() + " " + std::to_string(size));
  }
  // A directory iterator promises no order; unsorted, two listings of an unchanged folder could
  // differ.
  std::sort(entries.begin(), entries.end());
  std::string listing;
  for (const auto& e : entries) listing += e + "\n";
  return listing;
}

// A small file system of its own, which a test can fill or make read-only. Mounting needs root;
// elsewhere the test that needs it is skipped and says why.
class SmallDisk {
 public:
  // A failed mount does not throw: the reason stays in error_ and the object is then just an
  // ordinary temporary folder. Callers must look at error() before they rely on the 256k limit or
  // on MakeReadOnly.
  SmallDisk() {
    if (mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=256k,mode=0777") != 0) error_ = std::strerror(errno);
  }
  // Unmounts only what was mounted. This body runs before dir_ is destroyed, so the folder is no
  // longer a mount point by then, and MNT_DETACH lets it go even if a file on it is still in use.
  ~SmallDisk() {
    if (error_.empty()) umount2(dir_.path().c_str(), MNT_DETACH);
  }
  const std::string& error() const { return error_; }
  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }
  // A remount changes the flags of the existing mount and keeps its files, so a save written
  // earlier stays readable. Source and type are ignored for it, hence the null pointers.
  bool MakeReadOnly() { return mount(nullptr, dir_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  /// Fills what space is left with one file.
  void Fill() {
    std::ofstream filler(dir_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // write alone may only reach the stream's buffer; the flush in the condition is what makes the
    // full disk show, and the first failure ends the loop.
    while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
    }
  }
  void Free() { std::filesystem::remove(dir_ / "filler"); }

 private:
  TempDir dir_;
  std::string error_;
};

TEST(SaveFaults, ASecondCopyOnTheSameSaveIsRefusedAndTheFirstKeepsItsProgress) {
  TempDir dir;
  const auto save = dir / "save.db", alone = dir / "alone.db";
  for (const auto& file : {save, alone}) ASSERT_EQ(Game({"save", "set", "cash", "int", "1000"}, file).status, 0);
  // The reference run: the same race from the same 1000 with no other copy near it. Its cash is
  // what the first copy must end with.
  ASSERT_EQ(Game(kRace, alone).status, 0);

  ChildProcess first(GameBinary(), With(kRace, save));
  // The second copy may start only when the first is well under way. Started together, either of
  // them could get the save.
  ASSERT_TRUE(first.WaitForErr("loading scene 2", 120s)) << first.ErrSoFar();
  const auto second = Game(kRace, save);
  EXPECT_EQ(second.status, kExitFailed) << second.err;
  EXPECT_NE(second.err.find("in use by another copy of the game"), std::string::npos) << second.err;
  EXPECT_EQ(Count(second.err, "\n"), 1) << second.err;
  // Had this edit gone through, the 99999 would upset the comparison of the two saves at the end.
  const auto edit = Game({"save", "set", "cash", "int", "99999"}, save);
  EXPECT_EQ(edit.status, kExitFailed) << "not even the save command writes beside a running game";

  const auto firstRun = first.Wait();
  EXPECT_EQ(firstRun.status, 0) << firstRun.err;
  // Compared with the reference save and not with a fixed number, so the test holds when the
  // payout changes.
  EXPECT_EQ(Cash(save), Cash(alone)) << "the first copy's result, and nothing of the second";
}

TEST(SaveFaults, AFolderWhereTheSaveShouldBeIsNeverRenamed) {
  TempDir dir;
  const auto folder = dir / "save.db";
  std::filesystem::create_directory(folder);
  // The temporary stream closes at the end of this statement, so the file has its full size before
  // the listing is taken.
  std::ofstream(folder / "photo.jpg") << "the player's own file";
  // The outer listing would show a renamed folder or a new file beside it, the inner one a change
  // to what the folder holds.
  const std::string before = Listing(dir.path()) + Listing(folder);
  const auto run = Game(kShortRun, folder);
  EXPECT_EQ(run.status, kExitNotSaved) << run.err;
  EXPECT_EQ(Count(run.err, "[error]"), 1) << run.err;
  EXPECT_NE(run.err.find("is a folder"), std::string::npos) << run.err;
  EXPECT_EQ(Listing(dir.path()) + Listing(folder), before);
}

TEST(SaveFaults, AFullDiskKeepsTheSaveAsItWasAndAddsNoFiles) {
  SmallDisk disk;
  if (!disk.error().empty()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << disk.error();
  const auto save = disk / "save.db";
  // The save has to be made while there is still room; only then is the disk filled and the
  // listing taken, with the filler in it.
  ASSERT_EQ(Game({"save", "set", "cash", "int", "1000"}, save).status, 0);
  disk.Fill();
  const std::string before = Listing(save.parent_path());
  // The second start meets whatever the first one left, so a failed run must not make the next one
  // behave differently.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    const auto run = Game(kRace, save);
    EXPECT_EQ(run.status, kExitNotSaved) << run.err;
    EXPECT_EQ(Count(run.err, "[error]"), 1) << run.err;
    EXPECT_NE(run.err.find("full"), std::string::npos) << run.err;
    EXPECT_EQ(Listing(save.parent_path()), before) << "nothing moved aside, nothing added";
  }
  disk.Free();
  // The race was played twice, yet the cash is still the amount set before the disk was full.
  EXPECT_EQ(Cash(save), "1000\n");
}

// A save that can be read but not written: a read-only mount as root, the file's mode otherwise.
class ReadOnlySave : public ::testing::Test {
 protected:
  // Uses the small disk if it could be mounted, and file modes if not. Root is not held back by
  // file modes, so root without a mount skips the test.
  void SetUp() override {
    if (!disk_.error().empty() && geteuid() == 0) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk_.error();
    folder_ = disk_.error().empty() ? disk_.path() : dir_.path();
    // Both values must be written before write access is taken away below. Language 1 goes with
    // the Arabic caption that the windowed test looks for.
    for (const auto& [key, value] : {std::pair{"cash", "777"}, std::pair{"language", "1"}})
      ASSERT_EQ(Game({"save", "set", key, "int", value}, Save()).status, 0);
    if (disk_.error().empty()) {
      ASSERT_TRUE(disk_.MakeReadOnly()) << std::strerror(errno);
    } else {
      std::filesystem::permissions(Save(), std::filesystem::perms::owner_read);
      // The folder loses its write bit too, so no new file can be made beside the save. The
      // execute bit stays, because without it the save could not be reached at all.
      std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
  }
  // Gives the owner write access to the folder again, which removing the files in it needs. A
  // mounted disk is left to the destructor of SmallDisk.
  void TearDown() override {
    if (!disk_.error().empty()) std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  }
  std::filesystem::path Save() const { return folder_ / "save.db"; }

  SmallDisk disk_;
  // Screenshots get a folder of their own, since the one with the save cannot be written.
  TempDir dir_, shots_;
  std::filesystem::path folder_;
};

TEST_F(ReadOnlySave, TheGamePlaysOnWithTheSavedProgressAndSaysOnceThatItIsNotSaved) {
  const std::string before = Listing(folder_);
  const auto run = Game(kShortRun, Save());
  EXPECT_EQ(run.status, kExitNotSaved) << run.err;
  EXPECT_EQ(Count(run.err, "[error]"), 1) << run.err;
  EXPECT_NE(run.err.find("read-only"), std::string::npos) << run.err;
  EXPECT_EQ(Count(run.err, "notice for the player"), 0) << "headless: the log line is all";
  EXPECT_EQ(Listing(folder_), before);

  const auto dump = Game({"save", "get", "cash"}, Save());
  EXPECT_EQ(dump.status, 0) << dump.err;
  EXPECT_EQ(dump.out, "777\n");
  // The save command has nothing to do but write, so it fails with kExitFailed, while the game
  // that played on ends with kExitNotSaved.
  EXPECT_EQ(Game({"save", "set", "cash", "int", "5"}, Save()).status, kExitFailed);
  EXPECT_EQ(Cash(Save()), "777\n");
}

// Takes the wording from the game's own data, so the test follows when the translation is changed.
std::string ArabicCaption(const std::string& key) {
  std::ifstream file(engine::DataDir() / "texts" / "ar.json");
  return nlohmann::json::parse(file)["captions"][key].get<std::string>();
}

TEST_F(ReadOnlySave, AWindowedGameTellsThePlayerOnceInTheirLanguage) {
  const auto shot = shots_ / "shot.png";
  const auto run = Game({"--windowed", "--screensize", "640x360", "--screenshot", shot.string(), "--at", "2"}, Save());
  // Status 3 is taken to mean that no window could be opened, which says nothing about the save,
  // so the test is skipped.
  if (run.status == 3) GTEST_SKIP() << "no display for a window here: " << run.err;
  EXPECT_EQ(run.status, kExitNotSaved) << run.err;
  EXPECT_EQ(Count(run.err, "notice for the player: " + ArabicCaption("notice.saveCannotWrite")), 1) << run.err;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

/// Lets every user read and enter everything below `root` (a test's own folder).
void OpenToEveryone(const std::filesystem::path& root) {
  // The iterator below visits only what is inside root, so root itself is opened here.
  std::filesystem::permissions(root, std::filesystem::perms::all);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
}

TEST(SaveFaults, ASaveThePlayerMayNotOpenIsLeftExactlyAsItIs) {
  TempDir dir, state, data;
  const auto save = dir / "save.db";
  ASSERT_EQ(Game({"save", "set", "cash", "int", "1000"}, save).status, 0);
  std::string program = GameBinary();
  std::vector<std::string> args = With(kShortRun, save);
  // Keeps the game's state files in a folder of this test, which the other user can be given
  // access to as well.
  std::vector<std::string> env = {"XDG_STATE_HOME=" + state.path().string()};
  if (geteuid() == 0) {
    // Root may open anything; as another user the file is someone else's, mode 0600. That user
    // must still read the game's data, which may sit in a folder only root may enter.
    if (!std::filesystem::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to run the game as another user";
    program = "/usr/bin/setpriv";
    // setpriv becomes the program, so its options and the game binary go in front of the arguments
    // already built; what follows the binary is passed on to the game.
    args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", GameBinary()});
    std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::copy(engine::DataDir(), data / "data", std::filesystem::copy_options::recursive);
    // Has to come after the copy, because it opens only the files that are there at the time.
    OpenToEveryone(data.path());
    OpenToEveryone(state.path());
    env.push_back("MT_DATA_DIR=" + (data / "data").string());
  } else {
    // For an ordinary user the mode binds the owner as well, so no second user is needed.
    std::filesystem::permissions(save, std::filesystem::perms::none);
  }
  const std::string before = Listing(dir.path());
  const auto run = RunProcess(program, args, env);
  // Restored as soon as the run is over, because the check of the cash at the end has to open the
  // save again.
  std::filesystem::permissions(save, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(run.status, kExitNotSaved) << run.err;
  EXPECT_EQ(Count(run.err, "[error]"), 1) << run.err;
  EXPECT_NE(run.err.find(save.string()), std::string::npos) << run.err;
  EXPECT_EQ(Listing(dir.path()), before) << "nothing moved aside";
  EXPECT_EQ(Cash(save), "1000\n");
}

}  // namespace
