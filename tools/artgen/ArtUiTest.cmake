# The UI picture test runs the UI picture jobs in process and checks the pictures against
# the game's tile-count table (karvo_render).
target_link_libraries(karvo_tests_tools PRIVATE artgen_ui karvo_render)
# No picture draws colour emoji beyond the places still listed in CheckEmoji.cmake.
add_test(NAME artgen_emoji
         COMMAND "${CMAKE_COMMAND}" -DROOT=${PROJECT_SOURCE_DIR}/tools/artgen
                 -P "${PROJECT_SOURCE_DIR}/tools/artgen/CheckEmoji.cmake")
