# Parsers of the in-game panels: the layout files and the medal animation scripts. The
# parsers' sources are compiled in directly, without the rest of the game program.
set(panels_src ${PROJECT_SOURCE_DIR}/src/panels)
kova_fuzzer(fuzz_panel_layouts SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_panel_layouts.cpp
  ${panels_src}/LayoutReader.cpp ${panels_src}/PanelLayouts.cpp LIBS platform)
kova_fuzzer(fuzz_anim_script SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_anim_script.cpp
  ${panels_src}/CAnimScript.cpp ${panels_src}/MedalSlot.cpp LIBS platform)
