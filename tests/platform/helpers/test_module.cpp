// A module for the loader tests.
extern "C" int kova_test_module_answer(int x) { return x * 2 + 1; }
