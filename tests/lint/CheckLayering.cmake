# Fails when a source above engine/platform/ includes a system or library header
# that belongs behind the platform seam.
set(forbidden "SDL|curl/|unistd\\.h|sys/|fcntl\\.h|dirent\\.h|pwd\\.h|X11/|pthread\\.h|signal\\.h|dlfcn\\.h|png\\.h|jpeglib\\.h|cairo|ft2build")
set(allowed_kit "png\\.h|jpeglib\\.h")
file(GLOB_RECURSE sources
  ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp
  ${ROOT}/game/*.h ${ROOT}/game/*.cpp
  ${ROOT}/island/*.h ${ROOT}/island/*.cpp
  ${ROOT}/play/*.h ${ROOT}/play/*.cpp
  ${ROOT}/screens/*.h ${ROOT}/screens/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
set(failures "")
foreach(file IN LISTS sources)
  if(file MATCHES "/engine/platform/")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${forbidden})")
  foreach(line IN LISTS lines)
    # The picture decoders of the kit are the one place that uses libpng and libjpeg.
    if(file MATCHES "/engine/kit/" AND line MATCHES "[<\"](${allowed_kit})")
      continue()
    endif()
    string(APPEND failures "${file}: ${line}\n")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "System headers above the platform seam:\n${failures}")
endif()
