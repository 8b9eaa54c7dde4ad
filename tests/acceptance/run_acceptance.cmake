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
# "exit=<n>" is the exit status the host must end with (default 0; the host
# ends with 3 when the input ends while a question waits for its answer).
# Each word is optional. The host takes "#" lines as comments.
# "unchanged=<file>[,<file>...]" names files of the sample copy (relative to
# it, e.g. sysdata/定额库/quota.qzdb) that the run must leave byte for byte
# as they were.
#
# "sysfile=NAME:<file>" copies FIXTURES/NAME over <file> of the sample copy
# (relative to it, e.g. sysdata/sysdata/CloudCheckConfig.ini) before the host
# starts.
#
# Damaged projects (-DFIXTURE=qzproject_fixture -DFIXTURES=<folder of .sql>),
# on the copy's project.qzdb:
#   before=NAME        runs FIXTURES/NAME.sql on it before the host starts
#   damage-page=TABLE  then overwrites the page header of TABLE's root page
#   after=NAME         runs FIXTURES/NAME.sql on it, read-only, after the host
#                      ended; its rows follow the transcript under the line
#                      "[after NAME.sql]" and are compared with it
#   db-unchanged       fails unless the file is byte-identical after the host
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
set(expected_exit 0)
set(unchanged_files)
unset(before)
unset(sysfile_name)
unset(damage_page)
unset(after)
set(db_unchanged FALSE)
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1 ENCODING UTF-8)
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
  if(first_line MATCHES "(^| )exit=([0-9]+)( |$)")
    set(expected_exit ${CMAKE_MATCH_2})
  endif()
  if(first_line MATCHES "unchanged=([^ ]+)")
    string(REPLACE "," ";" unchanged_files "${CMAKE_MATCH_1}")
  endif()
  if(first_line MATCHES "(^| )before=([A-Za-z0-9_]+)")
    set(before ${CMAKE_MATCH_2})
  endif()
  if(first_line MATCHES "(^| )damage-page=([A-Za-z0-9_]+)")
    set(damage_page ${CMAKE_MATCH_2})
  endif()
  if(first_line MATCHES "(^| )sysfile=([A-Za-z0-9_.]+):([^ ]+)")
    set(sysfile_name ${CMAKE_MATCH_2})
    set(sysfile_target ${CMAKE_MATCH_3})
  endif()
  if(first_line MATCHES "(^| )after=([A-Za-z0-9_]+)")
    set(after ${CMAKE_MATCH_2})
  endif()
  if(first_line MATCHES "(^| )db-unchanged( |$)")
    set(db_unchanged TRUE)
  endif()
endif()
# The files that must stay as they are, copied aside before the run.
set(kept_dir "${WORK}.before")
file(REMOVE_RECURSE "${kept_dir}")
foreach(f ${unchanged_files})
  if(NOT EXISTS "${WORK}/${f}")
    message(FATAL_ERROR "run_acceptance: the sample copy has no ${f} to keep unchanged")
  endif()
  get_filename_component(dir "${kept_dir}/${f}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${WORK}/${f}" "${kept_dir}/${f}")
endforeach()
if(NOT IS_DIRECTORY "${WORK}/${project}")
  message(FATAL_ERROR "run_acceptance: the script names project ${project}, which the samples lack")
endif()

# One step of qzproject_fixture on the copy's database; its output in out_var.
set(db "${WORK}/${project}/project.qzdb")
function(fixture_step step arg out_var)
  if(NOT DEFINED FIXTURE OR "${FIXTURE}" STREQUAL "")
    message(FATAL_ERROR "run_acceptance: the script asks for a project fixture step, and FIXTURE is not set")
  endif()
  execute_process(COMMAND "${FIXTURE}" ${step} "${db}" "${arg}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run_acceptance: qzproject_fixture ${step} ${arg} failed (${rc})\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
if(DEFINED sysfile_name)
  if(NOT EXISTS "${WORK}/${sysfile_target}")
    message(FATAL_ERROR "run_acceptance: the sample copy has no ${sysfile_target} to replace")
  endif()
  configure_file("${FIXTURES}/${sysfile_name}" "${WORK}/${sysfile_target}" COPYONLY)
endif()
if(DEFINED before)
  fixture_step(sql "${FIXTURES}/${before}.sql" ignored)
endif()
if(DEFINED damage_page)
  fixture_step(damage-page "${damage_page}" ignored)
endif()
if(db_unchanged)
  file(SHA256 "${db}" db_before)
endif()

execute_process(
  COMMAND "${HOST}" --project "${WORK}/${project}" --sysdata "${WORK}/sysdata" --script "${SCRIPT}" ${runmode_args} ${floor_args} ${ole_args} ${excel_args}
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL expected_exit)
  message(FATAL_ERROR "run_acceptance: qzhost ended with ${result}, not ${expected_exit}\n${actual}\n${errors}")
endif()

if(db_unchanged)
  file(SHA256 "${db}" db_after)
  if(NOT db_after STREQUAL db_before)
    message(FATAL_ERROR "run_acceptance: the host changed ${db}, which must stay byte-identical")
  endif()
endif()
if(DEFINED after)
  fixture_step(query "${FIXTURES}/${after}.sql" rows)
  string(APPEND actual "[after ${after}.sql]\n${rows}")
endif()

file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${WORK}/actual.txt" "${actual}")
  execute_process(COMMAND diff -u "${EXPECTED}" "${WORK}/actual.txt" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "run_acceptance: the transcript differs from ${EXPECTED} (actual in ${WORK}/actual.txt)\n${difference}")
endif()

foreach(f ${unchanged_files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${kept_dir}/${f}" "${WORK}/${f}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "run_acceptance: the run changed ${f}, which it must leave as it was")
  endif()
endforeach()
file(REMOVE_RECURSE "${kept_dir}")
