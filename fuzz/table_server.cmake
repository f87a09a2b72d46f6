# The table server's outside input: client requests in the middle of a game, and the files
# and scripts it reads.
kova_fuzzer(fuzz_table_requests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_table_requests.cpp LIBS table_server)
kova_fuzzer(fuzz_table_files SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_table_files.cpp LIBS table_server)
