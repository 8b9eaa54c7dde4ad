# Compares the three tables of the region-check work database, as the
# sqlite3 client prints them, with an expected text.
# -DDB=<work database> -DEXPECTED=<file>
find_program(SQLITE3 sqlite3 REQUIRED)
set(actual "")
foreach(table choosed choosed_sl choosed_swl)
  execute_process(COMMAND ${SQLITE3} "${DB}" "SELECT * FROM ${table} ORDER BY 1,2,3,4"
                  OUTPUT_VARIABLE rows RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "check_work_db: ${table}: ${err}")
  endif()
  string(APPEND actual "== ${table}\n${rows}")
endforeach()
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "check_work_db: the work database differs:\n${actual}")
endif()
