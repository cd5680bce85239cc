# Desktop test of the web shell in the real main window: the scheme the desktop asks for.
# Included from host/CMakeLists.txt; uses tavren_desktop_session (quick_capture.cmake).

add_executable(tavren_shell_theme_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/shell_theme_test.cpp")
target_link_libraries(tavren_shell_theme_desktop_tests PRIVATE tavren_desktop_test_main)

foreach(scheme light dark)
  tavren_add_desktop_test(host.desktop.ShellTheme.${scheme} tavren_shell_theme_desktop_tests
                          Schemes/ShellTheme.*/${scheme})
endforeach()
foreach(flow AKeptDarkChoiceIsDarkFromTheFirstFrame ADarkDesktopsFirstStartIsDarkFromTheFirstFrame)
  tavren_add_desktop_test(host.desktop.ShellThemeStart.${flow} tavren_shell_theme_desktop_tests
                          ShellThemeStart.${flow})
endforeach()
