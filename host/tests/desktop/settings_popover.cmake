# Desktop tests of the settings popover in the real main window: the shortcut changed there.
# Included from host/CMakeLists.txt; uses tavren_desktop_session (quick_capture.cmake).

add_executable(tavren_settings_popover_desktop_tests
               "${CMAKE_CURRENT_LIST_DIR}/settings_popover_test.cpp")
target_link_libraries(tavren_settings_popover_desktop_tests PRIVATE tavren_desktop_session
                                                                   GTest::gtest_main)

foreach(case ARecordedShortcutOpensTheCardAndTheOldOneNoLonger
             ACombinationTheHostRefusesChangesNothing)
  tavren_add_desktop_test(host.desktop.SettingsPopover.${case}
                          tavren_settings_popover_desktop_tests SettingsPopover.${case})
endforeach()
