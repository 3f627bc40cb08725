# The property checks of the fuzz targets, also built into the replay of their findings among the
# normal tests (tests/core/test_fuzzregressions).
set(TOLVANE5_FUZZ_CHECK_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/clientfilecheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mergecheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pagedatacheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settingscheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rtfsoundness.cpp)
