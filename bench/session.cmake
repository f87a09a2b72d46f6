# Table session: a server message to its handler, and a request's loopback round trip through
# the session library stand-in.
kova_bench(bench_session SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_session.cpp LIBS kova_game wire platform)
if(TARGET qorapi)
  add_dependencies(bench_session qorapi)
  target_compile_definitions(bench_session PRIVATE STANDIN_DIR="$<TARGET_FILE_DIR:qorapi>")
endif()
if(TARGET kova-table-server)
  add_dependencies(bench_session kova-table-server)
  target_compile_definitions(bench_session PRIVATE TABLE_SERVER="$<TARGET_FILE:kova-table-server>")
endif()
