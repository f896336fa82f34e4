# One ctest entry per GoogleTest suite rather than per test: a test process
# costs far more than most of our tests (Qt's start-up above all, and on a
# busy machine every process waits its turn), while a failing suite still
# names its failing tests in the output. `ctest -R Suite` picks a suite;
# `<test binary> --gtest_filter=Suite.Test` runs a single test.
#
#   zefrin_add_test_suites(target [ENVIRONMENT var=value...])
#
# The suites are listed after each build of the target, as
# gtest_discover_tests does, so new tests need no CMake change.
function(zefrin_add_test_suites target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E env ${ARG_ENVIRONMENT}
            "${CMAKE_COMMAND}" "-DTEST_EXECUTABLE=$<TARGET_FILE:${target}>" "-DCTEST_FILE=${listed}"
            "-DTEST_ENVIRONMENT=${ARG_ENVIRONMENT}" -P "${PROJECT_SOURCE_DIR}/cmake/list_test_suites.cmake"
    BYPRODUCTS "${listed}"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${listed}\")\n"
    "  include(\"${listed}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
