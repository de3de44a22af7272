# The UI picture test runs the UI picture jobs in process and checks the pictures against
# the game's tile-count table (karvo_render).
target_link_libraries(karvo_tests_tools PRIVATE artgen_ui karvo_render)
