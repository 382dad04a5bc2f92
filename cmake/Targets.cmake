# One function for each kind of target, so that every folder is built the same way.

set(TARNWICK_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# An empty library that compiles the headers once, for other targets to reuse.
function(tarnwick_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${name} PRIVATE ${TARNWICK_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

# Every source file below the calling folder.
function(tarnwick_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarnwick_library(<name> [PUBLIC <library>...] [PRIVATE <library>...]) makes tarnwick_<name> of the calling folder.
function(tarnwick_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    tarnwick_sources(sources)
    if(NOT sources)
        add_library(tarnwick_${name} INTERFACE)
        target_link_libraries(tarnwick_${name} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(tarnwick_${name} STATIC ${sources})
    target_include_directories(tarnwick_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tarnwick_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(tarnwick_${name} REUSE_FROM tarnwick_headers)
endfunction()

# tarnwick_tests(<folder> <library>...) makes <folder>_tests of tests/<folder>. The target `tests` builds them all.
function(tarnwick_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests EXCLUDE_FROM_ALL ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} tarnwick_test_main)
    target_precompile_headers(${folder}_tests REUSE_FROM tarnwick_test_headers)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    add_dependencies(tests ${folder}_tests)
endfunction()

tarnwick_precompiled_headers(tarnwick_headers)
