# Writes one ctest entry per GoogleTest suite of TEST_EXE into OUT (run after each build of it).
# A suite runs in one process: a process per case spent most of the run starting sanitizer-built
# processes, and ctest still names the suite that failed (its output names the case).
execute_process(COMMAND "${TEST_EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXE} --gtest_list_tests failed (${rc}): run it by hand to see why")
endif()
string(REPLACE "\n" ";" lines "${listing}")
# The slowest suites (the café screenshots, the hostile slot files) take about four minutes beside
# other builds on 15 cores; fifteen minutes covers a loaded 8-core machine, and a hung suite still ends.
set(script "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with a dot (typed suites add a comment).
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${suite}]==] [==[${TEST_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES TIMEOUT 900 WORKING_DIRECTORY [==[${WORK_DIR}]==])\n")
  endif()
endforeach()
file(WRITE "${OUT}.new" "${script}")
file(RENAME "${OUT}.new" "${OUT}")
