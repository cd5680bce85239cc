# Desktop test of the timeline page in the real main window: filled from a priority and showing
# a dot's hover card, in both schemes. Included from host/CMakeLists.txt; uses
# tavren_desktop_session (quick_capture.cmake).

add_executable(tavren_timeline_page_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/timeline_page_test.cpp")
target_link_libraries(tavren_timeline_page_desktop_tests PRIVATE tavren_desktop_test_main)

foreach(scheme light dark)
  tavren_add_desktop_test(host.desktop.TimelinePage.${scheme} tavren_timeline_page_desktop_tests
                          Schemes/TimelinePage.*/${scheme} MEMORY_SERVICE)
endforeach()
