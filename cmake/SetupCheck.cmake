# norvane_setup_check(NAME <target> FOLDER <folder> [ZIP <archive>] [VARS <file>]
#                     [LANG <name>] [DEPENDS <files or targets...>])
#
# A target that runs setupcheck on the Setup.ini in FOLDER (with its language
# files and setup.zip beside it, or ZIP) and fails the build on an error;
# warnings are printed and let the build go on. In the native build it runs
# the setupcheck built there; elsewhere (the Windows builds, which make the
# CD image) the native one named by NORVANE_SETUPCHECK, by default
# build/native/installer/check/setupcheck (build it with
# `cmake --build --preset native --target setupcheck`).
#
# Outside CMake the same gate is one command: setupcheck exits 2 on an error.
#   build/native/installer/check/setupcheck IMAGE/Install; test $? -lt 2

if(CMAKE_SCRIPT_MODE_FILE)
  # Run as `cmake -DCHECKER=... -DARGS=... -P SetupCheck.cmake`.
  execute_process(COMMAND "${CHECKER}" ${ARGS} RESULT_VARIABLE result)
  if(NOT result EQUAL 0 AND NOT result EQUAL 1)
    message(FATAL_ERROR "setupcheck found errors in the script (exit code ${result})")
  endif()
  return()
endif()

set(NORVANE_SETUPCHECK "${CMAKE_SOURCE_DIR}/build/native/installer/check/setupcheck" CACHE FILEPATH
    "The native setupcheck the Windows builds run on the CD's script")

function(norvane_setup_check)
  cmake_parse_arguments(C "" "NAME;FOLDER;ZIP;VARS;LANG" "DEPENDS" ${ARGN})
  set(arguments)
  if(C_ZIP)
    list(APPEND arguments --zip "${C_ZIP}")
  endif()
  if(C_VARS)
    list(APPEND arguments --vars "${C_VARS}")
  endif()
  if(C_LANG)
    list(APPEND arguments --lang "${C_LANG}")
  endif()
  list(APPEND arguments "${C_FOLDER}")
  if(NOT WIN32 AND NOT NORVANE_FUZZ)
    set(checker "$<TARGET_FILE:setupcheck>")
    list(APPEND C_DEPENDS setupcheck)
  else()
    set(checker "${NORVANE_SETUPCHECK}")
  endif()
  set(files)
  set(targets)
  foreach(d IN LISTS C_DEPENDS)
    if(TARGET ${d} OR d STREQUAL "setupcheck")
      list(APPEND targets ${d})
    else()
      list(APPEND files ${d})
    endif()
  endforeach()
  add_custom_target(${C_NAME}
    COMMAND ${CMAKE_COMMAND} "-DCHECKER=${checker}" "-DARGS=${arguments}"
            -P "${CMAKE_SOURCE_DIR}/cmake/SetupCheck.cmake"
    DEPENDS ${files}
    COMMENT "setupcheck ${C_FOLDER}"
    VERBATIM)
  if(targets)
    add_dependencies(${C_NAME} ${targets})
  endif()
endfunction()
