# Each folder of sources is a room: a library that may include from the rooms it names and from
# no other. The check runs before the room's library compiles, so an include from a room above
# fails the build instead of quietly tying the rooms together.
function(quorvane_room target folder)
  cmake_parse_arguments(ROOM "" "" "MAY_USE" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
  set(paths "")
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND paths ${path})
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.rooms)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DROOM=${folder}" "-DMAY_USE=${ROOM_MAY_USE}"
            "-DSOURCES=${paths}" "-DSTAMP=${stamp}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckRoom.cmake
    DEPENDS ${paths} ${PROJECT_SOURCE_DIR}/cmake/CheckRoom.cmake
    COMMENT "Checking what ${folder} includes" VERBATIM)
  add_custom_target(${target}_room DEPENDS ${stamp})
  add_dependencies(${target} ${target}_room)
endfunction()
