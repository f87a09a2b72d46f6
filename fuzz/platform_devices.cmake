# Parsers of the device part of the platform layer: pictures and wave files.
kova_fuzzer(fuzz_bitmap SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_bitmap.cpp LIBS platform)
kova_fuzzer(fuzz_riff_wave SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_riff_wave.cpp LIBS platform)
# The platform's readers of named files: pictures, sounds, the settings store, whole files.
kova_fuzzer(fuzz_platform_files SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_platform_files.cpp LIBS platform)
