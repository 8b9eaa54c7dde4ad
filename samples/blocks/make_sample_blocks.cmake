# Makes the sample's block components with the system itself: qzhost runs
# make_sample_blocks.scr on a scratch copy of the sample project, with the
# sample system data, so DOGJOP_BLOCKGJ writes the blocks into the block
# folder and exports their template archive. The run must end well and
# leave the three files, or the build fails.
#
# -DHOST=qzhost -DSCRIPT=make_sample_blocks.scr -DSAMPLES=<build>/samples -DWORK=<scratch folder>
foreach(var HOST SCRIPT SAMPLES WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "make_sample_blocks: ${var} is not set")
  endif()
endforeach()
set(blocks "${SAMPLES}/sysdata/Userdata/块构件图纸/2010")
set(archive "${SAMPLES}/sysdata/工程库/示例/块构件模板.zip")
# A block that exists would make the script's answers meet an overwrite question.
file(REMOVE "${blocks}/柱组.dwg" "${blocks}/墙门窗组.dwg" "${archive}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SAMPLES}/project" DESTINATION "${WORK}")
execute_process(
  COMMAND "${HOST}" --project "${WORK}/project" --sysdata "${SAMPLES}/sysdata" --script "${SCRIPT}"
  OUTPUT_FILE "${WORK}/transcript.txt"
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_sample_blocks: qzhost ended with ${result}\n${errors}")
endif()
foreach(made "${blocks}/柱组.dwg" "${blocks}/墙门窗组.dwg" "${archive}")
  if(NOT EXISTS "${made}")
    message(FATAL_ERROR "make_sample_blocks: the run did not make ${made} (see ${WORK}/transcript.txt)")
  endif()
endforeach()
