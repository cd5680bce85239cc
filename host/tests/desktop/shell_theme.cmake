# Desktop test of the web shell in the real main window: the scheme the desktop asks for.
# Included from host/CMakeLists.txt; uses tavren_desktop_session (quick_capture.cmake).

add_executable(tavren_shell_theme_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/shell_theme_test.cpp")
target_link_libraries(tavren_shell_theme_desktop_tests PRIVATE tavren_desktop_session
                                                               GTest::gtest_main)

foreach(scheme light dark)
  add_test(NAME host.desktop.ShellTheme.${scheme}
           COMMAND "${CMAKE_CURRENT_LIST_DIR}/../../../scripts/with-display"
                   "$<TARGET_FILE:tavren_shell_theme_desktop_tests>"
                   "--gtest_filter=Schemes/ShellTheme.*/${scheme}")
  set_tests_properties(host.desktop.ShellTheme.${scheme} PROPERTIES
    LABELS desktop TIMEOUT 120 ENVIRONMENT_MODIFICATION "DISPLAY=unset:")
endforeach()
