# The game talks to platform/, never to the libraries under it. Linking those PRIVATE in
# platform/ keeps their include paths from the game, but most of their headers sit under
# /usr/include, where any source can reach them anyway. So every header of those libraries gets
# a guard of the same name in one folder of the build tree, each an #error with the reason, and
# mt_game_layer(target) puts that folder in front of the system paths of the target's own
# sources: a game source that includes <sqlite3.h> or <SDL2/SDL.h> fails to compile, saying why.
set(MT_GAME_GUARDS "${CMAKE_BINARY_DIR}/game-layer-guards")

function(_mt_guard header reason)
  file(CONFIGURE OUTPUT "${MT_GAME_GUARDS}/${header}"
       CONTENT "#error \"<${header}>: ${reason}\"\n" @ONLY)
endfunction()

# Guards every header under `dir` by its path there behind each prefix given ('-' for none).
function(_mt_guard_tree dir reason)
  if(NOT IS_DIRECTORY "${dir}")
    return()
  endif()
  file(GLOB_RECURSE headers RELATIVE "${dir}" "${dir}/*.h" "${dir}/*.hpp")
  foreach(header IN LISTS headers)
    foreach(prefix IN LISTS ARGN)
      if(prefix STREQUAL "-")
        set(prefix "")
      endif()
      _mt_guard("${prefix}${header}" "${reason}")
    endforeach()
  endforeach()
endfunction()

# Where each library's headers are, found whether or not this build uses it (a desktop library
# is still reachable from a headless build).
find_path(MT_SQLITE_HEADERS sqlite3.h)
find_path(MT_BULLET_HEADERS btBulletDynamicsCommon.h PATH_SUFFIXES bullet)
find_path(MT_FRIBIDI_HEADERS fribidi.h PATH_SUFFIXES fribidi)
find_path(MT_SDL_HEADERS SDL.h PATH_SUFFIXES SDL2)
find_path(MT_GL_HEADERS NAMES GL/gl.h epoxy/gl.h)
find_path(MT_IMGUI_HEADERS imgui.h PATH_SUFFIXES imgui)
find_path(MT_FREETYPE_HEADERS ft2build.h PATH_SUFFIXES freetype2)
find_path(MT_STB_HEADERS stb_image.h PATH_SUFFIXES stb)
mark_as_advanced(MT_SQLITE_HEADERS MT_BULLET_HEADERS MT_FRIBIDI_HEADERS MT_SDL_HEADERS MT_GL_HEADERS
                 MT_IMGUI_HEADERS MT_FREETYPE_HEADERS MT_STB_HEADERS)

foreach(header sqlite3.h sqlite3ext.h)
  if(MT_SQLITE_HEADERS AND EXISTS "${MT_SQLITE_HEADERS}/${header}")
    _mt_guard(${header} "game code keeps what must survive in platform/store (SaveStore), not in SQLite")
  endif()
endforeach()
_mt_guard_tree("${MT_BULLET_HEADERS}" "game code moves things through platform/physics and platform/vehicle, not Bullet"
               - bullet/)
_mt_guard_tree("${MT_FRIBIDI_HEADERS}" "right-to-left text goes through platform/text, not FriBiDi" - fribidi/)
_mt_guard_tree("${MT_SDL_HEADERS}"
               "game code reads input through platform/input and plays sound through platform/audio, not SDL"
               - SDL2/)
foreach(folder GL GLES GLES2 GLES3 EGL KHR epoxy)
  _mt_guard_tree("${MT_GL_HEADERS}/${folder}"
                 "game code says what to draw with platform/scene components; only the desktop front end talks to OpenGL"
                 ${folder}/)
endforeach()
_mt_guard_tree("${MT_IMGUI_HEADERS}" "the game's UI is platform/ui widgets; only the desktop front end uses Dear ImGui"
               - imgui/)
_mt_guard_tree("${MT_FREETYPE_HEADERS}" "fonts are the desktop front end's business, not the game's" - freetype2/)
_mt_guard_tree("${MT_STB_HEADERS}" "images are platform/scene textures; only the desktop front end reads image files"
               - stb/)

# Keeps `target`'s own sources on the game's side of platform/.
function(mt_game_layer target)
  target_include_directories(${target} BEFORE PRIVATE "${MT_GAME_GUARDS}")
endfunction()

# The include folders of the libraries behind platform/ (less the compiler's own): no game source
# may be compiled with one of them. The layer test reads this list.
function(mt_platform_only_include_dirs out)
  set(dirs)
  foreach(lib IN LISTS MT_ENGINE_LIBS MT_DESKTOP_LIBS)
    get_target_property(found ${lib} INTERFACE_INCLUDE_DIRECTORIES)
    if(found)
      list(APPEND dirs ${found})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(implicit IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    list(REMOVE_ITEM dirs "${implicit}")
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()
