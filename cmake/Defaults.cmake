# Shared compile settings for every target of the project.

set(ZOV_WARNINGS -Wall -Wextra)

# float-cast-overflow is not part of "undefined": a float converted to an int
# that cannot hold it must stop the tests as well.
if(ZOV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The fuzz build instruments every library for coverage; only the fuzz targets
# link libFuzzer itself.
if(ZOV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# zov_defaults(<target>): warnings and the project's include root.
function(zov_defaults target)
  target_compile_options(${target} PRIVATE ${ZOV_WARNINGS})
endfunction()

# zov_library(<name> FOLDERS <folder>... [EXCLUDE <file>...] [DEPS <libs>...]): a static
# library made of every .cpp directly inside the given folders (relative to the current
# source folder), but the excluded files (relative likewise).
function(zov_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;DEPS;PUBLIC_DEPS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} INTERFACE)
  endif()
  if(sources)
    zov_defaults(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  else()
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
  endif()
endfunction()
