# Fails when e2e_test holds a test function that tests/e2e/CMakeLists.txt gives no entries (or
# names one it no longer holds): a flow without an entry would never run.
execute_process(COMMAND ${E2E_TEST} -functions OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "e2e_test -functions failed (${status})")
endif()
string(REGEX MATCHALL "[A-Za-z0-9_]+\\(\\)" functions "${listed}")
list(TRANSFORM functions REPLACE "\\(\\)$" "")
# The text walk has entries of its own, one per row.
list(REMOVE_ITEM functions textsTranslatedAndWhole)
set(missing ${functions})
list(REMOVE_ITEM missing ${FLOWS})
set(gone ${FLOWS})
list(REMOVE_ITEM gone ${functions})
if(missing OR gone)
  message(FATAL_ERROR "flows without entries: ${missing}; entries of no flow: ${gone}")
endif()
list(LENGTH functions count)
message(STATUS "${count} flows, each with its entries")
