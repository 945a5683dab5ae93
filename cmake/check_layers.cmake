# Fails when a source file includes a header of a layer it must not know.
#   cmake -DROOT=<source tree> -P cmake/check_layers.cmake
#
# The layers, bottom up: engine; the framework (on the engine only); the app
# shell (on the engine); the product, game/ and hud/ (on the shell and the
# engine, never the framework nor a scene builder); the scene builders. The
# display library (SDL) is the window host's and its sound's alone.
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source tree>")
endif()

set(project_folders engine framework shell game hud scenes)
set(allowed_engine engine)
set(allowed_framework engine framework)
set(allowed_shell engine shell)
set(allowed_game engine shell game hud)
set(allowed_hud engine shell game hud)
set(allowed_scenes engine shell game hud scenes)

set(violations "")
foreach(layer ${project_folders})
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
      if(header MATCHES "^SDL[^/]*\\.h$" OR header MATCHES "^SDL2/")
        file(RELATIVE_PATH relative "${ROOT}" "${source}")
        if(NOT relative STREQUAL "engine/host/desktop_host.cpp" AND NOT relative STREQUAL "engine/host/desktop_audio.cpp")
          string(APPEND violations "  ${relative} includes ${header} (only engine/host/desktop_host.cpp and desktop_audio.cpp may include the display library)\n")
        endif()
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" top "${header}")
      list(FIND project_folders "${top}" is_project)
      if(is_project EQUAL -1)
        continue()
      endif()
      list(FIND allowed_${layer} "${top}" ok)
      if(ok EQUAL -1)
        file(RELATIVE_PATH relative "${ROOT}" "${source}")
        string(APPEND violations "  ${relative} includes ${header} (${layer}/ may include: ${allowed_${layer}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "check_layers: forbidden includes\n${violations}")
endif()
message(STATUS "check_layers: every include points down")
