# Desktop test of notes in the real main window: a note typed there, with a table and a
# picture, is there again after a restart. Included from host/CMakeLists.txt; uses
# tavren_desktop_session (quick_capture.cmake) and the pages' memory service.

add_executable(tavren_notes_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/notes_restart_test.cpp")
target_link_libraries(tavren_notes_desktop_tests PRIVATE tavren_desktop_test_main)

tavren_add_desktop_test(host.desktop.Notes.ANoteWithATableAndAPictureSurvivesARestart
                        tavren_notes_desktop_tests Notes.ANoteWithATableAndAPictureSurvivesARestart
                        MEMORY_SERVICE)
