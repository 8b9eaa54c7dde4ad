# Runs one host script on a fresh copy of the sample installation and
# compares the host's standard output with the expected transcript exactly.
#
# -DHOST=qzhost -DSCRIPT=NAME.scr -DEXPECTED=NAME.expected
# -DSAMPLES=<build>/samples (project/, project_quota/, sysdata/) -DWORK=<scratch folder>
#
# A first script line "#! project=<folder> runmode=<n> ole-fails" chooses the
# project folder of the copy (default "project"), the host's run mode
# (default: the host's own) and whether COM fails to start (the module then
# stays inert); "no-excel" makes the spreadsheet application fail to start.
# Each word is optional. The host takes "#" lines as comments.
foreach(var HOST SCRIPT EXPECTED SAMPLES WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "run_acceptance: ${var} is not set")
  endif()
endforeach()
foreach(dir project project_quota sysdata)
  if(NOT IS_DIRECTORY "${SAMPLES}/${dir}")
    message(FATAL_ERROR "run_acceptance: the sample installation lacks ${dir}/ in ${SAMPLES}; build the target qzsamples first")
  endif()
endforeach()
if(NOT EXISTS "${EXPECTED}")
  message(FATAL_ERROR "run_acceptance: no expected transcript ${EXPECTED}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SAMPLES}/" DESTINATION "${WORK}")

set(project project)
set(runmode_args)
set(ole_args)
set(floor_args)
set(excel_args)
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1)
if(first_line MATCHES "^#!")
  if(first_line MATCHES "project=([A-Za-z0-9_]+)")
    set(project ${CMAKE_MATCH_1})
  endif()
  if(first_line MATCHES "runmode=(-?[0-9]+)")
    set(runmode_args --runmode ${CMAKE_MATCH_1})
  endif()
  if(first_line MATCHES "floor=([0-9]+)")
    set(floor_args --floor ${CMAKE_MATCH_1})
  endif()
  if(first_line MATCHES "(^| )ole-fails( |$)")
    set(ole_args --ole-fails)
  endif()
  if(first_line MATCHES "(^| )no-excel( |$)")
    set(excel_args --no-excel)
  endif()
endif()
if(NOT IS_DIRECTORY "${WORK}/${project}")
  message(FATAL_ERROR "run_acceptance: the script names project ${project}, which the samples lack")
endif()

execute_process(
  COMMAND "${HOST}" --project "${WORK}/${project}" --sysdata "${WORK}/sysdata" --script "${SCRIPT}" ${runmode_args} ${floor_args} ${ole_args} ${excel_args}
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "run_acceptance: qzhost ended with ${result}\n${errors}")
endif()

file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${WORK}/actual.txt" "${actual}")
  execute_process(COMMAND diff -u "${EXPECTED}" "${WORK}/actual.txt" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "run_acceptance: the transcript differs from ${EXPECTED} (actual in ${WORK}/actual.txt)\n${difference}")
endif()
