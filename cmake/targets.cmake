# How a folder becomes a target. Sources are found by pattern, so a new file needs no edit here.

include(GoogleTest)

# Adds every folder under `parent` that has a CMakeLists.txt.
function(tazumo_add_subdirectories parent)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${parent}
       ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    if(NOT folder IN_LIST ARG_EXCEPT)
      add_subdirectory(${PROJECT_SOURCE_DIR}/${parent}/${folder})
    endif()
  endforeach()
endfunction()

# A library of every .cpp under the current folder but main.cpp.
# USES names what its headers need, HIDES what only its sources need.
function(tazumo_library name)
  cmake_parse_arguments(ARG "" "" "USES;HIDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  get_filename_component(root ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
endfunction()

# A program made of the current folder's main.cpp and the given libraries.
function(tazumo_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

add_custom_target(all_tests)

# The program <folder>_tests, of every .cpp under the current folder. Each test runs in a
# process of its own and carries the folder's name as its label.
function(tazumo_tests)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE test_main ${ARGN})
  add_dependencies(all_tests ${folder}_tests)
  # Optimising test bodies costs far more build time than it saves.
  target_compile_options(${folder}_tests PRIVATE -O0)
  # A suite whose name ends in "Peer" starts a real server that is not ours, and carries the label
  # peers in place of the folder's: `ctest -L peers`.
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       TEST_FILTER "-*Peer.*" PROPERTIES LABELS ${folder})
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       TEST_FILTER "*Peer.*" PROPERTIES LABELS peers)
endfunction()
