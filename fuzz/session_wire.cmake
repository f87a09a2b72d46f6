# The frame codec between the session library and the table server.
kova_fuzzer(fuzz_wire_frames SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_wire_frames.cpp LIBS wire)
