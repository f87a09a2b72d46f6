kova_fuzzer(fuzz_rules_events SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_rules_events.cpp LIBS rules)
