# Fails when a source file includes a header of a layer it must not know.
#   cmake -DROOT=<source tree> -P cmake/check_layers.cmake
#
# The layers, bottom up: engine; the framework (on the engine only); the app
# shell (on the engine); the product, game/ and hud/ (on the shell and the
# engine, never the framework nor a scene builder); the scene builders. The
# executables, benchmarks and fuzz targets may use every layer, never the
# tests. A layer's tests use that layer, what lies below it and the test
# support of those layers; the product's tests also build the shipped scenes
# (scenes/), which hold the product's components as the park runs them; the
# end-to-end and window tests use everything; the command line's test runs
# the executable and uses only the test support. The programs that make
# product data use nothing of the project (tools/), or the engine, the shell
# and their own folder (tools/<generator>/). The display library (SDL) is the
# window host's and its sound's alone, but for the generators in folders, which
# letter pictures with SDL_ttf and open no display. tests/layering holds the
# bad tree this check is shown to refuse, so it is not checked itself.
if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source tree>")
endif()

set(libraries engine framework shell game hud scenes)
set(test_areas tests/engine tests/framework tests/shell tests/game tests/hud tests/e2e tests/desktop
    tests/app tests/consumer tests/support)
# One area per generator in a folder of its own, whatever generators there are.
file(GLOB tool_entries RELATIVE "${ROOT}" "${ROOT}/tools/*")
set(tool_areas "")
foreach(entry ${tool_entries})
  if(IS_DIRECTORY "${ROOT}/${entry}")
    list(APPEND tool_areas "${entry}")
  endif()
endforeach()
# Every area an include may point into; anything else (<glm/...>, "benchmark/...") is outside the project.
set(areas ${libraries} app bench fuzz tools ${test_areas} ${tool_areas})

set(allowed_engine engine)
set(allowed_framework engine framework)
set(allowed_shell engine shell)
set(allowed_game engine shell game hud)
set(allowed_hud ${allowed_game})
set(allowed_scenes engine shell game hud scenes)
set(allowed_app ${libraries} app)
set(allowed_bench ${libraries} bench)
set(allowed_fuzz ${libraries} fuzz)
set(allowed_tools tools)
set(allowed_tests/support engine tests/support)
set(allowed_tests/consumer engine)
set(allowed_tests/app tests/app tests/engine tests/support)
set(allowed_tests/engine engine tests/engine tests/support)
set(allowed_tests/framework engine framework tests/engine tests/framework tests/support)
set(allowed_tests/shell engine shell tests/engine tests/shell tests/support)
set(allowed_tests/game engine shell game hud scenes tests/engine tests/shell tests/game tests/hud tests/support)
set(allowed_tests/hud ${allowed_tests/game})
set(allowed_tests/e2e ${libraries} ${test_areas})
set(allowed_tests/desktop ${allowed_tests/e2e})
foreach(tool ${tool_areas})
  set(allowed_${tool} engine shell ${tool})
endforeach()

# The area of a path from the root: its first folder, or its first two below tests/ and tools/.
function(area_of path out)
  string(REGEX MATCH "^(tests|tools)/[^/]+/" two "${path}")
  if(two)
    string(REGEX REPLACE "/$" "" area "${two}")
  else()
    string(REGEX MATCH "^[^/]+/" one "${path}")
    string(REGEX REPLACE "/$" "" area "${one}")
  endif()
  set(${out} "${area}" PARENT_SCOPE)
endfunction()

set(violations "")
set(sources "")
foreach(folder ${libraries} app bench fuzz tools tests)
  file(GLOB_RECURSE folder_sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  list(APPEND sources ${folder_sources})
endforeach()
foreach(relative ${sources})
  area_of("${relative}" layer)
  if(relative MATCHES "^tests/layering/")
    continue()
  endif()
  list(FIND areas "${layer}" known)
  if(known EQUAL -1)
    if(relative MATCHES "^(tests|tools)/")
      string(APPEND violations "  ${relative}: ${layer}/ has no rule in cmake/check_layers.cmake\n")
    endif()
    continue()
  endif()
  file(STRINGS "${ROOT}/${relative}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    if(header MATCHES "^SDL[^/]*\\.h$" OR header MATCHES "^SDL2/")
      if(NOT relative STREQUAL "engine/host/desktop_host.cpp" AND NOT relative STREQUAL "engine/host/desktop_audio.cpp"
         AND NOT relative MATCHES "^tools/[^/]+/")
        string(APPEND violations "  ${relative} includes ${header} (only engine/host/desktop_host.cpp and desktop_audio.cpp may include the display library)\n")
      endif()
      continue()
    endif()
    area_of("${header}" top)
    list(FIND areas "${top}" is_project)
    if(is_project EQUAL -1)
      continue()
    endif()
    list(FIND allowed_${layer} "${top}" ok)
    if(ok EQUAL -1)
      string(REPLACE ";" " " may "${allowed_${layer}}")
      string(APPEND violations "  ${relative} includes ${header} (${layer}/ may include: ${may})\n")
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "check_layers: forbidden includes\n${violations}")
endif()
message(STATUS "check_layers: every include points down")
