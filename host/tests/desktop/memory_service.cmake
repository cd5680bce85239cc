# The check of the memory service that desktop tests whose pages load memories hold
# (memory_service.hpp, part of tavren_desktop_session). Included from host/CMakeLists.txt.

add_executable(tavren_memory_service_desktop_tests "${CMAKE_CURRENT_LIST_DIR}/memory_service_test.cpp")
target_link_libraries(tavren_memory_service_desktop_tests PRIVATE tavren_desktop_test_main)
tavren_add_desktop_test(host.desktop.MemoryService tavren_memory_service_desktop_tests
                        MemoryService.* MEMORY_SERVICE)
