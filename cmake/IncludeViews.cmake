# Include views: what a library's sources may include, enforced by the compiler.
#
# A library's include path is a folder of links, build/layers/<library>/, holding one link for
# each source folder the library may use. A header in any other folder does not exist for its
# compiler, so an include that reaches past the library's layer fails to build
# ("gameplay/GManger.h: No such file or directory") instead of quietly adding a dependency.

# Makes (or remakes) the view of `library` with a link to each of the folders that follow, and
# puts its path in `out`. Only links are ever removed from a view: never what they point at.
function(mt_include_view out library)
  set(view "${CMAKE_BINARY_DIR}/layers/${library}")
  file(MAKE_DIRECTORY "${view}")
  file(GLOB entries LIST_DIRECTORIES true "${view}/*")
  foreach(entry IN LISTS entries)
    if(IS_SYMLINK "${entry}")
      file(REMOVE "${entry}")
    endif()
  endforeach()
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
  endforeach()
  set(${out} "${view}" PARENT_SCOPE)
endfunction()

# One generated source per header of the folders that follow, each including that header alone,
# in `out`. Compiled with the library's view, they check that every header builds inside its own
# layer, with only the includes it makes itself.
function(mt_header_checks out library)
  set(checks)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
      string(MAKE_C_IDENTIFIER "${header}" name)
      set(check "${CMAKE_BINARY_DIR}/layers/${library}-headers/${name}.cpp")
      file(CONFIGURE OUTPUT "${check}" CONTENT "#include \"${header}\"\n")
      list(APPEND checks "${check}")
    endforeach()
  endforeach()
  set(${out} ${checks} PARENT_SCOPE)
endfunction()
