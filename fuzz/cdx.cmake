# Device layer: one target per loader of outside files.
kova_fuzzer(fuzz_wad SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_wad.cpp LIBS cdx)
kova_fuzzer(fuzz_cdx_bitmap SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_cdx_bitmap.cpp LIBS cdx)
kova_fuzzer(fuzz_psd SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_psd.cpp LIBS cdx)
kova_fuzzer(fuzz_wave SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_wave.cpp LIBS cdx)
# The loaders through their file entry points: pictures, palettes, layered images, waves and
# archives named as the game names them.
kova_fuzzer(fuzz_cdx_files SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_cdx_files.cpp LIBS cdx)
# Entry names looked up in the archives.
kova_fuzzer(fuzz_wad_names SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_wad_names.cpp LIBS cdx)
