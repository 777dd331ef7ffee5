# Every third-party library of the game, found the way Debian 12 ships it.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(tomlplusplus CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)
# Debian's BulletConfig.cmake is broken; pkg-config describes it correctly.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)

if(MT_BUILD_DESKTOP)
  find_package(SDL2 CONFIG REQUIRED)
  find_package(SDL2_mixer CONFIG REQUIRED)
  find_package(Freetype REQUIRED)
  find_package(PNG REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
  # Debian's imgui is one static archive that already holds the SDL2/OpenGL3 backends and the
  # FreeType rasteriser, but its pkg-config file does not list what those need.
  find_library(IMGUI_LIBRARY NAMES imgui REQUIRED)
  find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
  add_library(imgui::imgui STATIC IMPORTED)
  set_target_properties(imgui::imgui PROPERTIES
    IMPORTED_LOCATION "${IMGUI_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${IMGUI_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "SDL2::SDL2;Freetype::Freetype;PkgConfig::STB;${CMAKE_DL_LIBS}")
endif()

# The libraries behind platform/: linked PRIVATE there, so the game never gets their include
# paths. Test and benchmark binaries that reach into them name them again.
set(MT_ENGINE_LIBS PkgConfig::BULLET PkgConfig::FRIBIDI SQLite::SQLite3 tomlplusplus::tomlplusplus Threads::Threads)
set(MT_DESKTOP_LIBS)
if(MT_BUILD_DESKTOP)
  set(MT_DESKTOP_LIBS SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::EPOXY imgui::imgui Freetype::Freetype PNG::PNG PkgConfig::STB
                      tomlplusplus::tomlplusplus)
endif()
