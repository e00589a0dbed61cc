# One library for a folder of src/. It may use the layers added before it, and no others.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  get_property(above GLOBAL PROPERTY PELLORAN_LAYERS)
  if(sources OR ARGN)
    add_library(${name} STATIC ${sources} ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${above})
    # Spelt out as a target, because a bare "debug" is a keyword where libraries are listed.
    set_property(GLOBAL APPEND PROPERTY PELLORAN_LAYERS $<TARGET_NAME:${name}>)
  endif()
endfunction()

# Links a program against every layer.
function(link_layers target)
  get_property(layers GLOBAL PROPERTY PELLORAN_LAYERS)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${layers})
endfunction()
