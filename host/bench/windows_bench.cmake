# `make bench`: Tavren's windows (start-up, home page, memory, quick capture) beside a bare GTK
# + WebKitGTK program with the same windows (the floor), and its main window while the user
# works with compositing off beside on, on a private Xvfb and openbox.
# Included from host/CMakeLists.txt; uses tavren_desktop_session (tests/desktop).

set(bench_page_script "${CMAKE_CURRENT_LIST_DIR}/page/report-moments.js")
# The host's own resources plus the benchmark's page script.
tavren_embed("${generated_dir}/bench_resources.cpp" bench_resources
             INPUTS ${resource_inputs} "${CMAKE_CURRENT_LIST_DIR}/page=/bench"
             DEPENDS ${page_scripts} ${window_icons} "${bench_page_script}")
add_executable(tavren-bench-host "${CMAKE_CURRENT_LIST_DIR}/bench_host.cpp"
                                 "${generated_dir}/bench_resources.cpp"
                                 "${generated_dir}/web_assets.cpp")
target_link_libraries(tavren-bench-host PRIVATE tavren_platform_gtk tavren_core)

add_executable(tavren-bench-floor "${CMAKE_CURRENT_LIST_DIR}/bare_webview.cpp")
target_link_libraries(tavren-bench-floor PRIVATE tavren_platform_gtk)
target_compile_definitions(tavren-bench-floor PRIVATE REPORT_SCRIPT="${bench_page_script}")

pkg_check_modules(BENCH_X REQUIRED IMPORTED_TARGET xdamage xfixes xtst)
add_executable(tavren_windows_bench "${CMAKE_CURRENT_LIST_DIR}/windows_bench.cpp"
                                    "${CMAKE_CURRENT_LIST_DIR}/screen_checks.cpp"
                                    "${CMAKE_CURRENT_LIST_DIR}/window_watch.cpp"
                                    "${CMAKE_CURRENT_LIST_DIR}/work_bench.cpp")
target_link_libraries(tavren_windows_bench PRIVATE tavren_desktop_session PkgConfig::BENCH_X)
target_compile_definitions(tavren_windows_bench PRIVATE
  BARE_WEBVIEW_BINARY="$<TARGET_FILE:tavren-bench-floor>"
  BENCH_HOST_BINARY="$<TARGET_FILE:tavren-bench-host>"
  TAVREN_PLAIN_BINARY="$<TARGET_FILE:tavren>"
  WEB_DIST_DIR="${TAVREN_WEB_DIST_DIR}")

add_custom_target(bench_windows
  COMMAND env -u DISPLAY "${CMAKE_CURRENT_LIST_DIR}/../../scripts/with-display"
          "$<TARGET_FILE:tavren_windows_bench>"
  DEPENDS tavren_windows_bench tavren tavren-bench-host tavren-bench-floor tavren_test_other_app memoryd
  USES_TERMINAL
  COMMENT "Windows benchmark: start-up, memory and quick capture beside the floor; work, off and on")
add_dependencies(bench bench_windows)
