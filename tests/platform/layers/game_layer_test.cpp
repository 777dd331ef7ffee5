// The game stays on its side of platform/: read from how the build compiles every game and
// content source (compile_commands.json), none gets an include folder of a library behind
// platform/, each has the guard folder ahead of everything else, and a game source including a
// header of such a library -- SQLite, SDL, OpenGL, Dear ImGui, Bullet, FriBiDi -- fails to
// compile with the guard's reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"
#include "tests/support/RunProcess.h"

namespace {

const std::string kSource = MT_SOURCE_DIR;
const std::string kGuards = MT_GAME_GUARDS;
const char* const kGameFolders[] = {"startup", "gameplay", "race", "combat", "menu", "stunt", "audio", "content"};

struct CompileCommand {
  std::string file;
  std::vector<std::string> words;
};

/// The words of a command line as a POSIX shell splits them (quotes and backslashes).
std::vector<std::string> ShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
      inWord = true;
    } else if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (c == ' ' && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::string GameFolderOf(const std::string& file) {
  for (const char* folder : kGameFolders)
    if (file.rfind(kSource + "/" + folder + "/", 0) == 0) return folder;
  return "";
}

/// How the build compiles each game and content source.
std::vector<CompileCommand> GameCommands() {
  std::ifstream in(MT_COMPILE_COMMANDS);
  if (!in) throw std::runtime_error(std::string("cannot read ") + MT_COMPILE_COMMANDS);
  std::vector<CompileCommand> commands;
  for (const auto& entry : nlohmann::json::parse(in)) {
    const std::string file = entry.at("file").get<std::string>();
    if (GameFolderOf(file).empty()) continue;
    commands.push_back({file, entry.contains("arguments") ? entry.at("arguments").get<std::vector<std::string>>()
                                                          : ShellWords(entry.at("command").get<std::string>())});
  }
  return commands;
}

struct IncludeFolder {
  std::string flag;  // -I, -isystem, -iquote, -idirafter
  std::string folder;
};

/// The include folders of a command, in the order it names them.
std::vector<IncludeFolder> IncludeFolders(const std::vector<std::string>& words) {
  std::vector<IncludeFolder> folders;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (const char* flag : {"-isystem", "-iquote", "-idirafter", "-I"}) {
      const std::string f = flag;
      if (words[i].rfind(f, 0) != 0) continue;
      if (words[i] == f && i + 1 < words.size()) folders.push_back({f, words[++i]});
      else if (words[i] != f) folders.push_back({f, words[i].substr(f.size())});
      break;
    }
  return folders;
}

std::set<std::string> PlatformOnlyFolders() {
  std::set<std::string> folders;
  std::stringstream list(MT_PLATFORM_ONLY_INCLUDE_DIRS);
  for (std::string folder; std::getline(list, folder, ':');)
    if (!folder.empty()) folders.insert(folder);
  return folders;
}

TEST(GameLayer, GameSourcesGetTheGuardsFirstAndNoIncludeFolderOfALibraryBehindPlatform) {
  const std::set<std::string> forbidden = PlatformOnlyFolders();
  ASSERT_FALSE(forbidden.empty()) << "the build named no library folders to keep from the game";
  std::map<std::string, int> perFolder;
  for (const CompileCommand& c : GameCommands()) {
    ++perFolder[GameFolderOf(c.file)];
    const std::vector<IncludeFolder> folders = IncludeFolders(c.words);
    // <...> searches every -I folder in order before any -isystem one.
    const auto firstI = std::find_if(folders.begin(), folders.end(), [](const auto& f) { return f.flag == "-I"; });
    ASSERT_NE(firstI, folders.end()) << c.file;
    EXPECT_EQ(firstI->folder, kGuards) << c.file << " is not compiled behind the guard headers first";
    for (const IncludeFolder& f : folders)
      EXPECT_EQ(forbidden.count(f.folder), 0u) << c.file << " is compiled with " << f.flag << f.folder;
  }
  for (const char* folder : {"gameplay", "race", "content"})
    EXPECT_GT(perFolder[folder], 0) << "no source of " << folder << "/ in the compile commands";
}

/// Compiles `source` as the build compiles the game source `like`, checking syntax only.
mt::test::ProcessResult CompileLike(const CompileCommand& like, const std::string& source) {
  static mt::test::TempDir dir;
  const std::filesystem::path probe = dir / "probe.cpp";
  std::ofstream(probe) << source;
  std::vector<std::string> args;
  for (std::size_t i = 1; i < like.words.size(); ++i) {
    const std::string& w = like.words[i];
    if (w == "-o" || w == "-c" || w == "-MF" || w == "-MT" || w == "-MQ") ++i;  // and the word after it
    else if (w != "-MD" && w != "-MMD") args.push_back(w);
  }
  args.insert(args.end(), {"-fsyntax-only", probe.string()});
  return mt::test::RunProcess(like.words.front(), args);
}

TEST(GameLayer, AGameSourceIncludingALibraryBehindPlatformDoesNotCompile) {
  const std::vector<CompileCommand> commands = GameCommands();
  ASSERT_FALSE(commands.empty());
  const CompileCommand& game = commands.front();
  const mt::test::ProcessResult fine = CompileLike(game, "#include <glm/glm.hpp>\n#include \"platform/core/Scene.h\"\n");
  ASSERT_EQ(fine.status, 0) << "the game's own includes must compile: " << fine.err;

  // The engine's libraries are always there; the desktop ones when this machine has them.
  for (const char* required : {"sqlite3.h", "btBulletDynamicsCommon.h", "fribidi.h"})
    EXPECT_TRUE(std::filesystem::exists(kGuards + "/" + required)) << "no guard for <" << required << ">";
  const char* const headers[] = {"sqlite3.h",  "btBulletDynamicsCommon.h", "bullet/btBulletDynamicsCommon.h",
                                 "LinearMath/btVector3.h", "BulletDynamics/Dynamics/btRigidBody.h",
                                 "fribidi.h", "fribidi/fribidi.h", "SDL.h", "SDL2/SDL.h", "SDL_mixer.h",
                                 "GL/gl.h", "epoxy/gl.h", "imgui.h", "imgui/imgui.h", "ft2build.h",
                                 "stb/stb_image.h"};
  for (const char* header : headers) {
    if (!std::filesystem::exists(kGuards + "/" + header)) continue;
    const mt::test::ProcessResult r = CompileLike(game, std::string("#include <") + header + ">\n");
    EXPECT_NE(r.status, 0) << "<" << header << "> compiled in game code";
    EXPECT_NE(r.err.find(kGuards + "/" + header + ":1:2: error: #error \"<" + header + ">: "), std::string::npos)
        << "not stopped by its guard: " << r.err;
  }
}

}  // namespace
