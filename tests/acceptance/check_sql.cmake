# Compares what the sqlite3 client prints for each statement of a file, one
# statement a line, run on a database of a finished acceptance script, with
# an expected text ("== <statement>" before the rows of each).
# -DDB=<database> -DSQL=<file> -DEXPECTED=<file>
find_program(SQLITE3 sqlite3 REQUIRED)
file(STRINGS "${SQL}" statements)
set(actual "")
foreach(statement IN LISTS statements)
  execute_process(COMMAND ${SQLITE3} "${DB}" "${statement}"
                  OUTPUT_VARIABLE rows RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "check_sql: ${statement}: ${err}")
  endif()
  string(APPEND actual "== ${statement}\n${rows}")
endforeach()
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${DB}.actual.txt" "${actual}")
  message(FATAL_ERROR "check_sql: the database differs (actual in ${DB}.actual.txt):\n${actual}")
endif()
