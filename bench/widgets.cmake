# Widget toolkit: one whole frame composed by GLScreen::Flip (table-sized scene) at 16 and
# 32 bits on the headless display.
kova_bench(bench_widgets_flip SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_widgets_flip.cpp LIBS widgets)
