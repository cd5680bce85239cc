# `make bench`: one note save in Tavren's real main window (see note_save_bench.cpp), on a
# private Xvfb and openbox (the benchmark makes a private home of its own). Included from host/CMakeLists.txt.

set(web_source_dir "${CMAKE_CURRENT_LIST_DIR}/../../web")
set(note_bench_page_dir "${CMAKE_CURRENT_BINARY_DIR}/note-save-bench-page")
file(GLOB note_bench_sources CONFIGURE_DEPENDS "${web_source_dir}/src/views/notes/model/*.ts")
add_custom_command(
  OUTPUT "${note_bench_page_dir}/note-save.js"
  COMMAND "${TAVREN_NODE}" "${web_source_dir}/node_modules/.bin/vite" build --config bench/note-save.vite.config.ts
          --outDir "${note_bench_page_dir}"
  DEPENDS tavren_web "${web_source_dir}/bench/note-save.ts"
          "${web_source_dir}/bench/note-save.vite.config.ts" ${note_bench_sources}
  WORKING_DIRECTORY "${web_source_dir}"
  COMMENT "Building the note-save benchmark's page script"
  VERBATIM)

tavren_embed("${generated_dir}/note_bench_resources.cpp" note_bench_resources
             INPUTS ${resource_inputs} "${note_bench_page_dir}=/bench"
             DEPENDS ${page_scripts} ${window_icons} "${note_bench_page_dir}/note-save.js")
add_executable(tavren-note-save-bench "${CMAKE_CURRENT_LIST_DIR}/note_save_bench.cpp"
                                      "${generated_dir}/note_bench_resources.cpp"
                                      "${generated_dir}/web_assets.cpp")
target_link_libraries(tavren-note-save-bench PRIVATE tavren_platform_gtk tavren_core)

add_custom_target(bench_note_save
  COMMAND env -u DISPLAY "${CMAKE_CURRENT_LIST_DIR}/../../scripts/with-display"
          "$<TARGET_FILE:tavren-note-save-bench>"
  DEPENDS tavren-note-save-bench
  USES_TERMINAL
  COMMENT "Note-save benchmark")
add_dependencies(bench bench_note_save)
