# Parsers of outside data in the platform layer: lobby-link frames from other processes (and
# the link's read loop over a socket), the settings file, Big5 text and module names.
kova_fuzzer(fuzz_lobby_frame SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_lobby_frame.cpp LIBS platform)
kova_fuzzer(fuzz_settings_store SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_settings_store.cpp LIBS platform)
kova_fuzzer(fuzz_lobby_stream SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_lobby_stream.cpp LIBS platform)
kova_fuzzer(fuzz_big5_text SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_big5_text.cpp LIBS platform)
kova_fuzzer(fuzz_module_name SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_module_name.cpp LIBS platform)
kova_fuzzer(fuzz_line_reader SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_line_reader.cpp LIBS platform)
