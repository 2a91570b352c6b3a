# norvane_app_manifest(<target> LEVEL asInvoker|requireAdministrator [DPI_AWARE])
#
# Gives a shipped program its application manifest (resource 1 of type 24):
# the execution level Windows starts it with, the Windows versions it was
# built for, and, with DPI_AWARE, that it lays itself out at the screen's real
# resolution (otherwise Windows draws it at 96 dpi and stretches the picture).
# No common controls version 6: the windows keep their classic look.
#
# Without a manifest Windows Vista and later take a 32-bit program named like
# an installer (Setup, Install, Update...) for one that needs elevation, and
# redirect the writes of a program without one to Program Files and HKLM into
# the user's virtual store.
#
# It also registers <target>_manifest, a check that reads the manifest back
# from the built program (tools/check-manifest).
set(_norvane_manifest_template "${CMAKE_CURRENT_LIST_DIR}/AppManifest.xml.in")

function(norvane_app_manifest target)
  cmake_parse_arguments(M "DPI_AWARE" "LEVEL" "" ${ARGN})
  if(NOT M_LEVEL MATCHES "^(asInvoker|requireAdministrator)$")
    message(FATAL_ERROR "norvane_app_manifest(${target}): LEVEL asInvoker or requireAdministrator")
  endif()
  set(NORVANE_MANIFEST_LEVEL ${M_LEVEL})
  set(NORVANE_MANIFEST_DPI "")
  set(dpi_check --dpi-aware no)
  if(M_DPI_AWARE)
    set(NORVANE_MANIFEST_DPI [=[  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>
    </windowsSettings>
  </application>
]=])
    set(dpi_check --dpi-aware yes)
  endif()
  set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest")
  configure_file("${_norvane_manifest_template}" "${manifest}" @ONLY)
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_manifest.rc")
  # 1: the manifest a process is created with; 24: RT_MANIFEST.
  file(CONFIGURE OUTPUT "${rc}" CONTENT "1 24 \"${manifest}\"\n" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${manifest}")

  if(NOT NORVANE_FUZZ)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_test(NAME ${target}_manifest
             COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/check-manifest" "$<TARGET_FILE:${target}>"
                     --level ${M_LEVEL} ${dpi_check})
  endif()
endfunction()
