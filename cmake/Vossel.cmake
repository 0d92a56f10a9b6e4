# Helpers shared by every folder's CMakeLists.txt.

# The standard headers nearly every file includes; heavy library headers stay in .cpp files.
function(vossel_pch target)
    target_precompile_headers(${target} PRIVATE <algorithm> <cstdint> <functional> <memory> <optional> <string>
                              <string_view> <unordered_map> <utility> <vector>)
endfunction()

# vossel_module(NAME SOURCES... [DEPS targets...]): one static library for a folder of src/.
function(vossel_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    vossel_pch(${name})
endfunction()

# vossel_test(NAME SOURCES... DEPS targets... [TIMEOUT seconds]): a GoogleTest binary registered with CTest.
function(vossel_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main vossel_test_support)
    vossel_pch(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# vossel_bench(NAME SOURCES... DEPS targets...): a Google Benchmark binary run by ./run bench.
function(vossel_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
endfunction()
