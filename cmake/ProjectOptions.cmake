# Warnings as errors for the project's own targets; call on each of them.
function(qz_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  # g++ 12 reports -Wrestrict falsely inside std::string's operator+ when it
  # inlines it at -O3 (a known fault of that compiler); keep the build going.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # The g++ builds hold the warnings gate; the clang fuzz build reports
  # clang's own warnings without failing on them.
  if(QZ_BUILD_FUZZ)
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
  # A shared library or module names every library it uses. (Clang's
  # sanitizer runtimes are linked into the executable only, so a sanitized
  # clang build leaves their symbols to it.)
  get_target_property(type ${target} TYPE)
  if((type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
     AND NOT (QZ_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# Include roots, one per layer (docs/architecture.md). Each is a folder of the
# build tree that links only the source folders of its layer, so that
# "#include "<folder>/..."" finds a header of another layer only where the
# target has that layer's root: a layer's targets get their own root and,
# through the libraries they link, the roots below. The repository root is
# no include path.
set(QZ_LAYER_FOLDERS_platform platform)
set(QZ_LAYER_FOLDERS_suite suite)
set(QZ_LAYER_FOLDERS_module common app otheritems reports library legality tools modelcheck resources)
set(QZ_LAYER_FOLDERS_host host)
# Tests, benchmarks and the sample builders stand outside the layers.
set(QZ_LAYER_FOLDERS_outside tests bench samples)
foreach(layer platform suite module host outside)
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${QZ_LAYER_FOLDERS_${layer}})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
endforeach()

# qz_layer(<target> <layer>): the target belongs to <layer> and sees its root.
function(qz_layer target layer)
  if(NOT DEFINED QZ_LAYER_FOLDERS_${layer})
    message(FATAL_ERROR "qz_layer: no layer ${layer}")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
    target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/include/${layer})
  else()
    target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include/${layer})
  endif()
endfunction()

if(QZ_SANITIZE)
  string(REPLACE ";" "," _qz_san "${QZ_SANITIZE}")
  add_compile_options(-fsanitize=${_qz_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_qz_san})
endif()

# The fuzz build instruments every target for libFuzzer's coverage; only the
# fuzz programs link the fuzzer's own main.
if(QZ_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QZ_BUILD_FUZZ needs clang (use the fuzz preset)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A folder of the module: its .cpp files join the module's library. The one
# CMakeLists.txt of every module folder calls this and nothing else.
function(qz_module_folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "ArxExports\\.cpp$")
  target_sources(qzmodule PRIVATE ${sources})
endfunction()
