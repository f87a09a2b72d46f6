# Parsers of the foundation: resource scripts, settings files and the fan-name file.
kova_fuzzer(fuzz_rc SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_rc.cpp LIBS foundation)
kova_fuzzer(fuzz_inifile SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_inifile.cpp LIBS foundation)
kova_fuzzer(fuzz_nametable SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_nametable.cpp LIBS foundation)
# The same readers of settings files and resource scripts through the files they are named.
kova_fuzzer(fuzz_foundation_files SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_foundation_files.cpp LIBS foundation)
