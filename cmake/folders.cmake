# Targets are made from folders: a new source or subfolder needs no line here.

# A target that only holds a precompiled header for others to reuse.
function(pebblor_precompile target header)
  file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
  target_precompile_headers(${target} PRIVATE ${header})
endfunction()

# A shared library of every source below `folder`, with an object library for each of its subfolders.
function(pebblor_library target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${target} SHARED ${sources} $<TARGET_OBJECTS:precompiled>)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  target_precompile_headers(${target} REUSE_FROM precompiled)

  file(GLOB entries CONFIGURE_DEPENDS ${folder}/*)
  foreach(entry IN LISTS entries)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${entry}/*.cpp)
    if(sources)
      cmake_path(GET entry FILENAME name)
      add_library(${target}_${name} OBJECT ${sources})
      target_precompile_headers(${target}_${name} REUSE_FROM precompiled)
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_${name}>)
    endif()
  endforeach()
endfunction()

# A program of every source below `folder`, linked with the whole game.
function(pebblor_program target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${target} ${sources} $<TARGET_OBJECTS:precompiled>)
  target_precompile_headers(${target} REUSE_FROM precompiled)
  target_link_libraries(${target} PRIVATE Scenes)
endfunction()
