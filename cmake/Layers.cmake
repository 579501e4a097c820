# ozmira_layer_headers(target): the headers of the calling folder of src/,
# included as "<folder>/X.h", for the target and for what links it, and
# nothing else of src/. Each target sees the headers of the targets it links
# and no others, so an include up the layer order does not compile
# (scripts/check-layers names it with the rule it breaks).
#
# The folder is reached through a link of its own under the build tree:
# build/include/<target>/<folder> -> src/<folder>.
function(ozmira_layer_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
