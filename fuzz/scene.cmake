# Table scene: the tile-art, position, sprite-script and menu-layout texts of the archives.
set(scene_art_sources ArtTokens.cpp PosTable.cpp TileArtText.cpp SpriteScript.cpp MenuLayout.cpp)
list(TRANSFORM scene_art_sources PREPEND ${PROJECT_SOURCE_DIR}/src/scene/)
kova_fuzzer(fuzz_scene_art SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_scene_art.cpp ${scene_art_sources} LIBS rules platform)
