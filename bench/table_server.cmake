# The table server: hands between four computer players with no client, and messages to four
# loopback clients.
kova_bench(bench_table_server SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/table_server_bench.cpp LIBS table_server)
