# Device layer: every blit of the family at 16 and 32 bits on a whole frame and on tiles,
# beside the per-pixel model and (opaque and keyed copies) beside SDL2's blitter.
kova_bench(bench_cdx_blit SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_cdx_blit.cpp LIBS cdx)
if(KOVA_WITH_SDL)
  find_package(SDL2 QUIET)
  if(TARGET SDL2::SDL2)
    target_link_libraries(bench_cdx_blit PRIVATE SDL2::SDL2)
    target_compile_definitions(bench_cdx_blit PRIVATE KOVA_BENCH_SDL=1)
  endif()
endif()
