# Windows XP loads a program only when every function it imports exists there.
# The 32-bit programs link the C++ and thread runtimes statically, and the
# thread runtime imports GetTickCount64, which XP lacks: every executable of
# the 32-bit build gets common/win32/XpTickCount.c, which stands in for that
# import. tools/check-pe fails the build checks on any import XP does not have.
# Included at the end of the top-level CMakeLists, after every target exists;
# executables link with the keyword form (target_link_libraries(t PRIVATE ...)).
if(NOT WIN32 OR NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  return()
endif()

add_library(norvane_xp_tick_count OBJECT ${CMAKE_SOURCE_DIR}/common/win32/XpTickCount.c)

function(_norvane_executables_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _norvane_executables_below(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

_norvane_executables_below(${CMAKE_SOURCE_DIR} _norvane_executables)
foreach(t IN LISTS _norvane_executables)
  target_link_libraries(${t} PRIVATE norvane_xp_tick_count)
endforeach()

norvane_add_test(NAME xp_tick_count_test SOURCES ${CMAKE_SOURCE_DIR}/common/win32/tests/XpTickCountTest.cpp
                 LIBS norvane_xp_tick_count)
