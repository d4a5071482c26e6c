# Lays out <build>/resources, where the programs look for it: the sprites baked from SVG to PNG, the rest linked.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(from ${CMAKE_SOURCE_DIR}/resources)
set(to ${CMAKE_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${to}/icon)

file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${from} ${from}/* ${from}/icon/*.json)
list(REMOVE_ITEM entries icon)
foreach(entry ${entries})
  file(CREATE_LINK ${from}/${entry} ${to}/${entry} SYMBOLIC)
endforeach()

# A drawing whose name starts with "_" holds parts that the others in its folder include.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${from} ${from}/icon/*.svg)
list(FILTER drawings EXCLUDE REGEX "/_[^/]*$")
foreach(drawing ${drawings})
  cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
  cmake_path(GET drawing PARENT_PATH folder)
  file(GLOB parts ${from}/${folder}/_*.svg)
  file(MAKE_DIRECTORY ${to}/${folder})
  add_custom_command(OUTPUT ${to}/${picture} DEPENDS ${from}/${drawing} ${parts}
    COMMAND ${RSVG_CONVERT} ${from}/${drawing} --output ${to}/${picture} COMMENT "Baking ${picture}")
  list(APPEND pictures ${to}/${picture})
endforeach()
add_custom_target(resources ALL DEPENDS ${pictures})
