# Warnings as errors for the project's own targets; call on each of them.
function(qz_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

if(QZ_SANITIZE)
  string(REPLACE ";" "," _qz_san "${QZ_SANITIZE}")
  add_compile_options(-fsanitize=${_qz_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_qz_san})
endif()
