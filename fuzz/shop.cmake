# The item shop's server messages: the item list and each seat's token read from hostile fields.
kova_fuzzer(fuzz_shop_messages SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_shop_messages.cpp
  ${PROJECT_SOURCE_DIR}/src/shop/ItemMessages.cpp ${PROJECT_SOURCE_DIR}/src/widgets/Big5Text.cpp)
target_include_directories(fuzz_shop_messages PRIVATE ${PROJECT_SOURCE_DIR}/src)
