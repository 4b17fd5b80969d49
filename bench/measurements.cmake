# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program measurements: action latency, start-up and memory. Included
# from bench/CMakeLists.txt. They start the codec test double, so they need
# the tests' targets (QUELLMARK_BUILD_TESTS, on by default).
if(NOT TARGET fakecodec_support OR NOT TARGET quellmark_test_support)
  message(WARNING "action_latency_bench, startup_bench and memory_bench need QUELLMARK_BUILD_TESTS=ON")
  return()
endif()

add_executable(action_latency_bench ${CMAKE_CURRENT_LIST_DIR}/action_latency_bench.cpp)
target_link_libraries(action_latency_bench PRIVATE quellmark_exchange quellmark_test_support fakecodec_support Qt6::Core)

# The probes are what the drivers start: the real window, and a minimal one.
add_executable(quellmark_probe ${CMAKE_CURRENT_LIST_DIR}/quellmark_probe.cpp)
target_link_libraries(quellmark_probe PRIVATE quellmark_ui quellmark_test_support fakecodec_support)
add_executable(plain_probe ${CMAKE_CURRENT_LIST_DIR}/plain_probe.cpp)
target_link_libraries(plain_probe PRIVATE fakecodec_support Qt6::Widgets)

add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE quellmark_ui fakecodec_support Qt6::Core)
add_executable(memory_bench ${CMAKE_CURRENT_LIST_DIR}/memory_bench.cpp)
target_link_libraries(memory_bench PRIVATE fakecodec_support Qt6::Core)
add_dependencies(startup_bench quellmark_probe plain_probe)
add_dependencies(memory_bench quellmark_probe plain_probe)
add_executable(all_settings_open_bench ${CMAKE_CURRENT_LIST_DIR}/all_settings_open_bench.cpp)
target_link_libraries(all_settings_open_bench PRIVATE fakecodec_support Qt6::Core)
target_compile_definitions(all_settings_open_bench PRIVATE QUELLMARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(all_settings_open_bench quellmark_probe)

# The codec tool through real wine: built where the Windows build of the
# codec double is (mingw-w64 installed). The save from Enter to the game's
# file replaced, with the own codec and with that tool, in one run.
if(TARGET fakecodec_windows AND QUELLMARK_FAKE_WIN64)
  add_executable(save_end_to_end_bench ${CMAKE_CURRENT_LIST_DIR}/save_end_to_end_bench.cpp)
  target_link_libraries(save_end_to_end_bench PRIVATE quellmark_exchange quellmark_test_support fakecodec_support
                        fakecodec_windows Qt6::Core)
  target_compile_definitions(save_end_to_end_bench PRIVATE QUELLMARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

  add_executable(wine_first_load_bench ${CMAKE_CURRENT_LIST_DIR}/wine_first_load_bench.cpp)
  target_link_libraries(wine_first_load_bench PRIVATE quellmark_exchange fakecodec_support fakecodec_windows Qt6::Core)
  target_compile_definitions(wine_first_load_bench PRIVATE QUELLMARK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
