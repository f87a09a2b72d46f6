# The settings-file reader on large files.
kova_bench(bench_foundation_inifile SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_foundation_inifile.cpp LIBS foundation)
