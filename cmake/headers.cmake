# Every header must compile on its own, after the precompiled header alone, so that any source may include it first.
# One small source a header, gathered in an object library that nothing links.

function(pebblor_header_check target)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*.h)
  # The precompiled header's own headers come first in every source anyway.
  file(STRINGS ${PROJECT_SOURCE_DIR}/src/precompiled.h precompiled REGEX "^#include \"")
  list(TRANSFORM precompiled REPLACE "^#include \"([^\"]+)\".*$" "\\1")
  list(REMOVE_ITEM headers precompiled.h ${precompiled})

  set(sources)
  foreach(header IN LISTS headers)
    set(source ${PROJECT_BINARY_DIR}/${target}/${header}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_precompile_headers(${target} REUSE_FROM precompiled)
  target_link_libraries(${target} PRIVATE Scenes PkgConfig::Devices)
endfunction()
