# `make bench`: shortcut press to a focused input in a new quick-capture window, beside a bare
# GTK window with an empty web view (the floor), on a private Xvfb and openbox.
# Included from host/CMakeLists.txt; uses tavren_desktop_session (tests/desktop).

# The host's own resources plus the benchmark's page script.
tavren_embed("${generated_dir}/bench_resources.cpp" bench_resources
             INPUTS ${resource_inputs} "${CMAKE_CURRENT_LIST_DIR}/page=/bench"
             DEPENDS ${page_scripts} ${window_icons} "${CMAKE_CURRENT_LIST_DIR}/page/report-focus.js")
add_executable(tavren-bench-host "${CMAKE_CURRENT_LIST_DIR}/bench_host.cpp"
                                 "${generated_dir}/bench_resources.cpp"
                                 "${generated_dir}/web_assets.cpp")
target_link_libraries(tavren-bench-host PRIVATE tavren_platform_gtk tavren_core)

add_executable(tavren-bench-floor "${CMAKE_CURRENT_LIST_DIR}/bare_webview.cpp")
target_link_libraries(tavren-bench-floor PRIVATE tavren_platform_gtk)

add_executable(tavren_quick_capture_bench "${CMAKE_CURRENT_LIST_DIR}/quick_capture_bench.cpp")
target_link_libraries(tavren_quick_capture_bench PRIVATE tavren_desktop_session)
target_compile_definitions(tavren_quick_capture_bench PRIVATE
  BARE_WEBVIEW_BINARY="$<TARGET_FILE:tavren-bench-floor>"
  BENCH_HOST_BINARY="$<TARGET_FILE:tavren-bench-host>")

add_custom_target(bench_quick_capture
  COMMAND env -u DISPLAY "${CMAKE_CURRENT_LIST_DIR}/../../scripts/with-display"
          "$<TARGET_FILE:tavren_quick_capture_bench>"
  DEPENDS tavren_quick_capture_bench tavren-bench-host tavren-bench-floor tavren_test_other_app
  USES_TERMINAL
  COMMENT "Quick-capture benchmark")
add_dependencies(bench bench_quick_capture)
