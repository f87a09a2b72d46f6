# Figures of the whole client on the real programs (kova, kova-lobby, kova-table-server and
# the default resource set of this build): start-up to the first playable frame, an idle
# client's CPU, peak resident sets, the rate of messages a flooded client absorbs, and the
# frame time of the whole program during play at 32 and 16 bits. In a window when $DISPLAY
# is set, headless otherwise. They report; they never fail a build.
if(TARGET kova AND TARGET kova-lobby AND TARGET kova-table-server AND TARGET qorapi)
  set(kova_figures_programs KOVA_PROGRAM="$<TARGET_FILE:kova>" KOVA_LOBBY_PROGRAM="$<TARGET_FILE:kova-lobby>"
    KOVA_TABLE_SERVER_PROGRAM="$<TARGET_FILE:kova-table-server>" KOVA_GAME_DIR="${KOVA_GAME_DIR}"
    STANDIN_DIR="$<TARGET_FILE_DIR:qorapi>")
  if(KOVA_WITH_SDL)
    list(APPEND kova_figures_programs KOVA_BENCH_WINDOW=1)
  endif()
  foreach(name client flood frame)
    kova_bench(bench_figures_${name}
      SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_figures_${name}.cpp ${CMAKE_CURRENT_SOURCE_DIR}/FiguresRun.cpp
      LIBS kova_game wire)
    target_compile_definitions(bench_figures_${name} PRIVATE ${kova_figures_programs})
    add_dependencies(bench_figures_${name} kova kova-lobby kova-table-server qorapi kova_resource_set)
  endforeach()
endif()
