# Blitters beside SDL's own on the same surfaces and key, and one headless present.
if(KOVA_WITH_SDL)
  find_package(SDL2 REQUIRED)
  kova_bench(bench_platform SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/platform_blit.cpp LIBS platform SDL2::SDL2)
endif()
