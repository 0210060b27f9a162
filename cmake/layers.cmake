# doorstep_layer(NAME USES ... PRIVATELY ...): one target from everything under src/NAME.
# Layers are object libraries because components register themselves: a linker would drop them from an archive.
function(doorstep_layer name)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATELY" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_USES})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATELY})
  set_property(GLOBAL APPEND PROPERTY DOORSTEP_LAYERS ${name})
endfunction()

# A target that brings the code of every layer into a program.
function(doorstep_join_layers name)
  get_property(layers GLOBAL PROPERTY DOORSTEP_LAYERS)
  add_library(${name} INTERFACE)
  foreach(layer ${layers})
    target_link_libraries(${name} INTERFACE ${layer} $<TARGET_OBJECTS:${layer}>)
  endforeach()
endfunction()
