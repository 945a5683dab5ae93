# Runs the layering check over bad_tree/ and expects it to fail, naming each
# bad include of the tree and none of its good ones.
#   cmake -DCHECK=<check_layers.cmake> -DTREE=<bad_tree> -P expect_refusals.cmake
set(refused
  "engine/core/clock.h includes game/core/game.h"
  "game/core/ads.h includes framework/foundation/messages/message.h"
  "game/core/ads.h includes SDL.h"
  "app/tool.cpp includes tests/engine/support/temp_folder.h"
  "bench/frame.cpp includes fuzz/fuzz_check.h"
  "fuzz/parse.cpp includes bench/support/peer_ratio.h"
  "tests/support/main.cpp includes game/core/game.h"
  "tests/engine/core/clock_test.cpp includes shell/loca/loca_manager.h"
  "tests/framework/loca/loca_test.cpp includes game/core/game.h"
  "tests/framework/loca/loca_test.cpp includes tests/shell/crosspromo/crosspromo_fixture.h"
  "tests/shell/loca/loca_manager_test.cpp includes tests/game/park_fixture.h"
  "tests/game/core/game_test.cpp includes framework/foundation/messages/message.h"
  "tests/game/core/game_test.cpp includes tests/e2e/app_runs.h"
  "tests/hud/store/ingame_store_test.cpp includes tests/framework/tasks/scripted_task.h"
  "tests/e2e/park_test.cpp includes SDL2/SDL.h"
  "tests/consumer/consumer.cpp includes shell/loca/loca_manager.h"
  "tests/benchmarks/timing_test.cpp: tests/benchmarks/ has no rule"
  "tools/paint/paint.cpp includes game/core/game.h")
set(allowed
  "shell/loca/text.h"
  "engine/core/clock.h includes engine/"
  "app/tool.cpp includes scenes/"
  "app/tool.cpp includes framework/"
  "bench/frame.cpp includes game/"
  "bench/frame.cpp includes bench/"
  "fuzz/parse.cpp includes engine/"
  "fuzz/parse.cpp includes fuzz/"
  "tests/support/main.cpp includes engine/"
  "tests/engine/core/clock_test.cpp includes engine/"
  "tests/engine/core/clock_test.cpp includes tests/engine/"
  "tests/framework/loca/loca_test.cpp includes framework/"
  "tests/framework/loca/loca_test.cpp includes tests/engine/"
  "tests/shell/loca/loca_manager_test.cpp includes shell/"
  "tests/game/core/game_test.cpp includes scenes/"
  "tests/game/core/game_test.cpp includes tests/hud/"
  "tests/hud/store/ingame_store_test.cpp includes hud/"
  "tests/e2e/park_test.cpp includes framework/"
  "tests/e2e/park_test.cpp includes tests/game/"
  "tests/consumer/consumer.cpp includes engine/"
  "tests/desktop/"
  "tools/paint/paint.cpp includes SDL_ttf.h"
  "tools/paint/paint.cpp includes engine/"
  "tools/paint/paint.cpp includes shell/"
  "tools/paint/paint.cpp includes tools/"
  "tests/layering/")

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${TREE} -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "expect_refusals: the check passed the bad tree\n${report}")
endif()
set(wrong "")
foreach(line ${refused})
  string(FIND "${report}" "${line}" at)
  if(at EQUAL -1)
    string(APPEND wrong "  not reported: ${line}\n")
  endif()
endforeach()
foreach(line ${allowed})
  string(FIND "${report}" "${line}" at)
  if(NOT at EQUAL -1)
    string(APPEND wrong "  reported although allowed: ${line}\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "expect_refusals:\n${wrong}the check said:\n${report}")
endif()
message(STATUS "expect_refusals: every bad include reported, no good one")
