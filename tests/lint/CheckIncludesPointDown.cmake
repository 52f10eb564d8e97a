# Fails when a layer includes a header of a layer above it (or, for screens/, of
# play/ beside it): app/ > screens/, play/ > island/ > game/ > engine/.
set(layers
  "engine:game/|island/|play/|screens/|app/"
  "game:island/|play/|screens/|app/"
  "island:play/|screens/|app/"
  "play:app/"
  "screens:play/|app/")
set(failures "")
foreach(layer IN LISTS layers)
  string(REPLACE ":" ";" parts "${layer}")
  list(GET parts 0 folder)
  list(GET parts 1 above)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.inc)
  foreach(file IN LISTS sources)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${above})")
    foreach(line IN LISTS lines)
      string(APPEND failures "${file}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes that point up the layers:\n${failures}")
endif()
