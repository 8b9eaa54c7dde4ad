# Warnings as errors for the project's own targets; call on each of them.
function(qz_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  # g++ 12 reports -Wrestrict falsely inside std::string's operator+ when it
  # inlines it at -O3 (a known fault of that compiler); keep the build going.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

if(QZ_SANITIZE)
  string(REPLACE ";" "," _qz_san "${QZ_SANITIZE}")
  add_compile_options(-fsanitize=${_qz_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_qz_san})
endif()

# A folder of the module: its .cpp files join the module's library. The one
# CMakeLists.txt of every module folder calls this and nothing else.
function(qz_module_folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "arx_exports\\.cpp$")
  target_sources(qzmodule PRIVATE ${sources})
endfunction()
