# Main frame: the start-up of `kova --headless` to the end of its staged start-up (the real
# program, against the lobby stand-in), and one idle pass of the game loop with a rendered
# frame, on the default resource set when it is built, else on a small generated one.
kova_bench(bench_frame_startup SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_frame_startup.cpp LIBS kova_game)
target_compile_definitions(bench_frame_startup PRIVATE KOVA_GAME_DIR="${KOVA_GAME_DIR}")
if(TARGET kova AND TARGET kova-lobby)
  add_dependencies(bench_frame_startup kova kova-lobby)
  target_compile_definitions(bench_frame_startup PRIVATE KOVA_PROGRAM="$<TARGET_FILE:kova>"
    KOVA_LOBBY_PROGRAM="$<TARGET_FILE:kova-lobby>")
endif()
if(TARGET kova-table-server)
  add_dependencies(bench_frame_startup kova-table-server)
  target_compile_definitions(bench_frame_startup PRIVATE KOVA_TABLE_SERVER_PROGRAM="$<TARGET_FILE:kova-table-server>")
endif()
