kova_bench(bench_rules SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/rules_bench.cpp LIBS rules)
