# Parsers of outside data in the platform layer: lobby-link frames from other processes and
# the settings file.
kova_fuzzer(fuzz_lobby_frame SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_lobby_frame.cpp LIBS platform)
kova_fuzzer(fuzz_settings_store SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_settings_store.cpp LIBS platform)
