# Desktop test of the home page in the real main window, filled from the memory service, in both
# schemes. Included from host/CMakeLists.txt; uses tavren_desktop_session (quick_capture.cmake).

add_executable(tavren_home_page_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/home_page_test.cpp")
target_link_libraries(tavren_home_page_desktop_tests PRIVATE tavren_desktop_test_main)

foreach(scheme light dark)
  tavren_add_desktop_test(host.desktop.HomePage.${scheme} tavren_home_page_desktop_tests
                          Schemes/HomePage.*/${scheme} MEMORY_SERVICE)
endforeach()
