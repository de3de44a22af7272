add_library(karvo_warnings INTERFACE)
target_compile_options(karvo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)

if(KARVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")

# Adds the library of one source folder of src/: every .cpp of the folder, public include root
# src/, linked to the libraries its row of src/layers.txt names. A folder without code has none.
function(karvo_library name folder)
  file(GLOB _sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT _sources)
    message(FATAL_ERROR "${name}: a folder without code gets no library")
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE karvo_warnings)
  get_filename_component(_folder "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" ABSOLUTE)
  get_filename_component(_folder "${_folder}" NAME)
  karvo_layer_links(_links "${_folder}")
  target_link_libraries(${name} PUBLIC ${_links})
endfunction()

# Adds a GoogleTest executable for one tests/ folder and registers its tests with CTest.
function(karvo_test_folder name folder)
  file(GLOB _sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE karvo_warnings GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
  target_compile_definitions(${name} PRIVATE KARVO_GAME_DIR="${KARVO_GAME_DIR}"
                                             KARVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # PRE_TEST discovery (CMake 3.25) splits a list-valued ENVIRONMENT and keeps only its first
  # entry, so the second variable goes through ENVIRONMENT_MODIFICATION.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
                                  ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()
