# Desktop tests of a Wayland session: the real `tavren` under weston's headless back end, with a
# fake desktop portal on a private session bus. Included from host/CMakeLists.txt; uses
# tavren_desktop_session (quick_capture.cmake).

pkg_check_modules(GIO_UNIX REQUIRED IMPORTED_TARGET gio-2.0 gio-unix-2.0)
add_executable(tavren_test_fake_portal "${CMAKE_CURRENT_LIST_DIR}/fake_portal.cpp")
target_link_libraries(tavren_test_fake_portal PRIVATE PkgConfig::GIO_UNIX)

add_executable(tavren_wayland_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/wayland_session_test.cpp")
target_link_libraries(tavren_wayland_desktop_tests PRIVATE tavren_desktop_test_main)
target_compile_definitions(tavren_wayland_desktop_tests PRIVATE
  TAVREN_FAKE_PORTAL_BINARY="$<TARGET_FILE:tavren_test_fake_portal>")
add_dependencies(tavren_wayland_desktop_tests tavren tavren_test_fake_portal)

foreach(case
    ThePortalsShortcutOpensTheCardOverTheMainWindow
    WithoutAPortalTheShortcutFailsClearlyAndTheMainWindowOpens
    ARefusedOrDeclinedBindIsReportedOnce)
  tavren_add_desktop_test(host.desktop.Wayland.${case} tavren_wayland_desktop_tests
                          WaylandSession.${case})
endforeach()
