# Resource library: the module file with every entry decoded.
kova_fuzzer(fuzz_qorres_module SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_qorres_module.cpp LIBS qorres_format platform)
