# Desktop tests of the quick-capture flow: the real `tavren` under a private Xvfb and openbox,
# driven by xdotool, with a plain X client standing in for the user's other application.
# Included from host/CMakeLists.txt.

pkg_check_modules(XLIB REQUIRED IMPORTED_TARGET x11)

add_executable(tavren_test_other_app "${CMAKE_CURRENT_LIST_DIR}/other_app.cpp")
target_link_libraries(tavren_test_other_app PRIVATE PkgConfig::XLIB)

add_library(tavren_desktop_session STATIC "${CMAKE_CURRENT_LIST_DIR}/desktop_session.cpp"
                                          "${CMAKE_CURRENT_LIST_DIR}/page_pictures.cpp"
                                          "${CMAKE_CURRENT_LIST_DIR}/memories_page.cpp"
                                          "${CMAKE_CURRENT_LIST_DIR}/memory_service.cpp")
target_include_directories(tavren_desktop_session PUBLIC "${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(tavren_desktop_session PUBLIC PkgConfig::XLIB)
target_compile_definitions(tavren_desktop_session PRIVATE
  TAVREN_BINARY="$<TARGET_FILE:tavren>"
  OTHER_APP_BINARY="$<TARGET_FILE:tavren_test_other_app>"
  MEMORYD_BINARY="$<TARGET_FILE:memoryd>")
add_dependencies(tavren_desktop_session tavren tavren_test_other_app memoryd)

# What a desktop test links: the session helpers and a main that gives each test case its flow
# deadline.
add_library(tavren_desktop_test_main STATIC "${CMAKE_CURRENT_LIST_DIR}/desktop_test_main.cpp")
target_link_libraries(tavren_desktop_test_main PUBLIC tavren_desktop_session GTest::gtest)

add_executable(tavren_quick_capture_desktop_tests
               "${CMAKE_CURRENT_LIST_DIR}/quick_capture_flow_test.cpp")
target_link_libraries(tavren_quick_capture_desktop_tests PRIVATE tavren_desktop_test_main)

foreach(flow
    OpensCentredOnThePointerAboveOthersAndFocused
    CaptureFromTheKeyboardThenEscapeHandsTheFocusBack
    ACaptureThatCannotBeKeptSaysWhyAndSurvivesTheWindow
    SecondPressMovesTheOpenWindowWhateverTheLockKeys
    AClosedCardComesBackFreshAtTheNewPlace
    ALongConversationNeverTakesTheCardOffTheScreen
    StoredShortcutThatDoesNotParseIsReportedAndTheMainWindowOpens
    ShortcutHeldByAnotherProgramIsAFailureNotASilentSuccess
    ASecondStartBringsTheFirstToTheFrontAndEnds
    WithoutACompositorOnlyTheCardShowsAndTakesPresses
    WithoutACompositorResizingShowsNoBlackNorShiftAndLeavesNoStrip)
  tavren_add_desktop_test(host.desktop.QuickCaptureFlow.${flow} tavren_quick_capture_desktop_tests
                          QuickCaptureFlow.${flow})
endforeach()
set_tests_properties(host.desktop.QuickCaptureFlow.ALongConversationNeverTakesTheCardOffTheScreen
                     PROPERTIES ENVIRONMENT "WITH_DISPLAY_SCREEN=1280x500x24")
