# Desktop tests of the host foundation: the real `tavren` and the probe (the real start-up,
# bridge and GTK backend with a small test site) under a private Xvfb and openbox.
# Included from host/CMakeLists.txt; uses tavren_desktop_session (quick_capture.cmake).

tavren_embed("${generated_dir}/probe_site.cpp" probe_site
             INPUTS "${CMAKE_CURRENT_LIST_DIR}/probe/site"
             DEPENDS "${CMAKE_CURRENT_LIST_DIR}/probe/site/index.html"
                     "${CMAKE_CURRENT_LIST_DIR}/probe/site/frame.html"
                     "${CMAKE_CURRENT_LIST_DIR}/probe/site/quick-capture.html")
add_executable(tavren-probe "${CMAKE_CURRENT_LIST_DIR}/probe/main.cpp"
                            "${generated_dir}/probe_site.cpp" "${generated_dir}/host_resources.cpp")
target_link_libraries(tavren-probe PRIVATE tavren_platform_gtk tavren_core cpp-httplib)

add_executable(tavren_foundation_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/foundation_test.cpp")
target_link_libraries(tavren_foundation_desktop_tests PRIVATE tavren_desktop_test_main)
target_compile_definitions(tavren_foundation_desktop_tests PRIVATE
  TAVREN_PROBE_BINARY="$<TARGET_FILE:tavren-probe>")
add_dependencies(tavren_foundation_desktop_tests tavren tavren-probe)

foreach(case
    MainWindowOpensAtItsSizeAndKeepsItsMinimum
    MainWindowShowsTheInterface
    ClosingTheMainWindowEndsTavren
    PagesCallTheHostThroughTheRealBridge
    LocalStorageSurvivesARestart
    ExternalLinksGoToTheSystemOpener
    DragRegionsMoveTheWindow
    PageDialogsAreTheProgramsOwn
    APageOfAnotherOriginGetsNoAnswer
    OnlyTheMainFrameHoldsADocument
    ALateCallOfTheCardsReplacedPageLeavesTheShownCardAlone)
  tavren_add_desktop_test(host.desktop.Foundation.${case} tavren_foundation_desktop_tests
                          Desktop.${case})
endforeach()
