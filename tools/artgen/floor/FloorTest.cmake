# Builds the floor module into the tools test program: its test draws every floor picture
# through the real jobs and checks sizes, grids and the anchors the floor code relies on.
file(GLOB _artgen_floor_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
target_sources(karvo_tests_tools PRIVATE ${_artgen_floor_sources})
target_link_libraries(karvo_tests_tools PRIVATE artgen_ui karvo_render)
