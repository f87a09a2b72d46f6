# The widget toolkit's text: a label's rows of Big5 text.
kova_fuzzer(fuzz_label_layout SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_label_layout.cpp LIBS widgets)
