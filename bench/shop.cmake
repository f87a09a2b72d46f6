# Item shop: one scheduler pass of the offer's countdown on the token menu, with a table's
# worth of widgets in the draw list (the countdown runs on every idle pass).
kova_bench(bench_shop_countdown SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_shop_countdown.cpp
  ${PROJECT_SOURCE_DIR}/tests/shop/ShopArt.cpp LIBS kova_game)
target_include_directories(bench_shop_countdown PRIVATE ${PROJECT_SOURCE_DIR}/tests/shop)
