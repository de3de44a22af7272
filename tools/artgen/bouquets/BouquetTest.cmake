# Builds the bouquet module's drawing into the tools test program, which runs the real
# jobs and checks the pictures against the game's tile table. The design itself comes
# with karvo_datagen.
target_sources(karvo_tests_tools PRIVATE "${CMAKE_CURRENT_LIST_DIR}/BouquetJobs.cpp"
                                         "${CMAKE_CURRENT_LIST_DIR}/BouquetPaint.cpp")
target_link_libraries(karvo_tests_tools PRIVATE artgen_ui karvo_render)
