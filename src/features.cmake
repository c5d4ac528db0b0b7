# The folders of game components use each other freely, so they make one library.

set(folders puzzle shell community challenges social cardtable)
list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM folders APPEND /*.cpp)
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
if(sources)
add_library(features STATIC ${sources})
target_link_libraries(features PUBLIC art hub state records engine PRIVATE nlohmann_json::nlohmann_json)
endif()
