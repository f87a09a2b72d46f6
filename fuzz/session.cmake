# Outside data of the table session: server messages through the dispatch, and the fan-value
# files with the names the lobby gives.
kova_fuzzer(fuzz_session_dispatch SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_session_dispatch.cpp LIBS kova_game)
kova_fuzzer(fuzz_fan_values SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_fan_values.cpp
  ${PROJECT_SOURCE_DIR}/src/session/FanValueFile.cpp ${PROJECT_SOURCE_DIR}/src/session/ServerMessage.cpp
  ${PROJECT_SOURCE_DIR}/src/session/MessageBuffer.cpp LIBS platform rules)
target_include_directories(fuzz_fan_values PRIVATE ${PROJECT_SOURCE_DIR}/src)
