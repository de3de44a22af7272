# The customers' tuning (content/customers.json) is compiled into the floor rather than shipped
# in Data/: datagen-code writes it as C++ source at build time, again whenever the source
# changes. The floor's CMakeLists calls karvo_customer_table(karvo_floor); the generator is
# defined here, not in tools/, so builds of the libraries alone (the fuzz build) have it too.
set(_karvo_datagen_dir "${CMAKE_CURRENT_LIST_DIR}")

if(NOT TARGET karvo_datagen_json)
  add_library(karvo_datagen_json STATIC "${_karvo_datagen_dir}/JsonUtil.cpp"
                                        "${_karvo_datagen_dir}/CustomersJson.cpp")
  target_include_directories(karvo_datagen_json PUBLIC "${_karvo_datagen_dir}")
  target_link_libraries(karvo_datagen_json PUBLIC karvo_common nlohmann_json::nlohmann_json
                                           PRIVATE karvo_warnings)
  add_executable(datagen-code "${_karvo_datagen_dir}/CodeMain.cpp")
  target_link_libraries(datagen-code PRIVATE karvo_datagen_json karvo_warnings)
endif()

function(karvo_customer_table target)
  set(_content "${PROJECT_SOURCE_DIR}/content")
  set(_out "${CMAKE_CURRENT_BINARY_DIR}/ModelKindsTable.cpp")
  add_custom_command(
    OUTPUT "${_out}"
    COMMAND datagen-code "${_content}" "${CMAKE_CURRENT_BINARY_DIR}"
    DEPENDS datagen-code "${_content}/customers.json"
    COMMENT "Compiling the customers' tuning into the floor"
    VERBATIM)
  target_sources(${target} PRIVATE "${_out}")
endfunction()
