# Builds the sound module into the tools test program: its test renders every effect and
# track through the real jobs and decodes the files again.
file(GLOB _artgen_sound_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
target_sources(karvo_tests_tools PRIVATE ${_artgen_sound_sources})
target_include_directories(karvo_tests_tools PRIVATE "${CMAKE_CURRENT_LIST_DIR}/..")
target_link_libraries(karvo_tests_tools PRIVATE PkgConfig::VORBISENC PkgConfig::VORBISFILE Threads::Threads)
# The house rules over the files the build ships in the program folder.
add_test(NAME artgen_sound_house_rules COMMAND artgen-audiomeasure --check "${KARVO_GAME_DIR}")
