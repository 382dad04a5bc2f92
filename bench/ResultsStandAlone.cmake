# Runs one quick benchmark that draws, and reads what it printed as JSON: the game's own log has to keep out of
# standard output, or no tool can read the results. The log itself still goes to standard error.
# Usage: cmake -DBENCH=<tarnwick_bench> -P ResultsStandAlone.cmake
set(name RenderSubmitCrowdedArena)
execute_process(
    COMMAND ${BENCH} --benchmark_filter=^${name}$ --benchmark_min_time=0.01 --benchmark_format=json
    OUTPUT_VARIABLE results ERROR_VARIABLE log RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${BENCH} failed (${code}):\n${log}")
endif()
string(JSON measured ERROR_VARIABLE problem GET "${results}" benchmarks 0 name)
if(problem)
    message(FATAL_ERROR "The results are not JSON (${problem}):\n${results}")
endif()
if(NOT measured STREQUAL name)
    message(FATAL_ERROR "Measured ${measured} rather than ${name}")
endif()
if(NOT log MATCHES "\\[Renderer\\]")
    message(FATAL_ERROR "The renderer's lines are not on standard error:\n${log}")
endif()
