# Resource library: the module file with every entry decoded.
kova_fuzzer(fuzz_qorres_module SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_qorres_module.cpp LIBS qorres_format platform)
# Resource keys, module names and the bounded copies the library hands back.
kova_fuzzer(fuzz_res_key SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_res_key.cpp LIBS qorres_impl)
# The module tool's manifest, and the module it writes read back.
kova_fuzzer(fuzz_modtool_manifest SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_modtool_manifest.cpp LIBS qorres_format platform)
