# Table scene: the frame time of a full table in play (GLScreen::Flip of everything the scene
# draws) at 32 and 16 bits, and the cost of one server message that changes the table.
kova_bench(bench_scene_table
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_scene_table.cpp ${PROJECT_SOURCE_DIR}/tests/scene/TestArt.cpp
  LIBS kova_game platform)
target_include_directories(bench_scene_table PRIVATE ${PROJECT_SOURCE_DIR}/tests/scene)
target_compile_definitions(bench_scene_table PRIVATE KOVA_BINARY_DIR="${PROJECT_BINARY_DIR}")
