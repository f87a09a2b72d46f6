# Parsers of outside data in the main frame: the room table and crystal map texts of the
# archives, and the lobby's WM_COPYDATA data.
set(frame_src ${PROJECT_SOURCE_DIR}/src/frame)
kova_fuzzer(fuzz_frame_tables SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_frame_tables.cpp
  ${frame_src}/HallConfig.cpp ${frame_src}/CrystalMapReader.cpp ${frame_src}/TokenReader.cpp LIBS platform)
kova_fuzzer(fuzz_frame_lobby_data SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_frame_lobby_data.cpp
  ${frame_src}/LobbyMessages.cpp ${frame_src}/TokenReader.cpp LIBS platform)
