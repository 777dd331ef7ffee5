# Builds every layering probe (see mt_layer_probe) and fails unless each one fails to compile
# because its header is out of its layer's reach.
#   cmake -DBUILD_DIR=<build> -DPROBES="<target>|<header>;..." -P CheckLayerProbes.cmake
foreach(probe IN LISTS PROBES)
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 target)
  list(GET fields 1 header)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target ${target}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    message(FATAL_ERROR "${target} builds: ${header} is within the reach of its layer")
  endif()
  string(FIND "${output}" "${header}: No such file or directory" refused)
  if(refused EQUAL -1)
    message(FATAL_ERROR "${target} failed, but not for its include of ${header}:\n${output}")
  endif()
  message(STATUS "${target}: ${header} is out of reach, as it should be")
endforeach()
