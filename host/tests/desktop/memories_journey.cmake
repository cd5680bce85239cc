# Desktop tests of the memories page in the real main window, against the memory service on the
# pages' port: the mouse journey in both schemes, the keyboard journey once. Included from
# host/CMakeLists.txt; uses tavren_desktop_session (quick_capture.cmake).

add_executable(tavren_memories_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/memories_journey_test.cpp")
target_link_libraries(tavren_memories_desktop_tests PRIVATE tavren_desktop_test_main)

foreach(scheme light dark)
  tavren_add_desktop_test(host.desktop.MemoriesJourney.${scheme} tavren_memories_desktop_tests
                          Schemes/MemoriesJourney.*/${scheme} MEMORY_SERVICE)
endforeach()
tavren_add_desktop_test(host.desktop.MemoriesKeyboard tavren_memories_desktop_tests
                        MemoriesKeyboard.* MEMORY_SERVICE)
