# cmake -P IncludeDirection.cmake <source folder>
# Fails when a file includes a header from above it: from a folder of a higher layer, from a
# folder beside its own on the same layer, or from a library above the one the file is built into.
# The layers, lowest first; the README's "The folders" tells what each one holds.
set(folder_layers
  "shell"
  "query"
  "store"
  "manage copier backup"
  "browse"
  "watch"
  "search tools"
  "app")
# The build libraries, lowest first; a library may use the ones on a lower line.
set(library_layers
  "bidwren_core"
  "bidwren_widgets"
  "bidwren_gui bidwren_copier bidwren_backup"
  "bidwren_app")

if(CMAKE_ARGC LESS 4)
  message(FATAL_ERROR "No source folder given.")
endif()
get_filename_component(root "${CMAKE_ARGV3}" ABSOLUTE)

# Gives every name on the lines of <layers> its line number in <prefix>_<name>.
function(number_layers prefix layers)
  set(rank 0)
  foreach(line IN LISTS layers)
    string(REPLACE " " ";" names "${line}")
    foreach(name IN LISTS names)
      set(${prefix}_${name} ${rank} PARENT_SCOPE)
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
endfunction()
number_layers(folder "${folder_layers}")
number_layers(library "${library_layers}")

set(folders)
foreach(line IN LISTS folder_layers)
  string(REPLACE " " ";" names "${line}")
  list(APPEND folders ${names})
endforeach()

# Which library each listed file is built into, from the folders' target_sources and
# add_library calls.
foreach(folder IN LISTS folders)
  file(READ "${root}/${folder}/CMakeLists.txt" lists)
  string(REGEX MATCHALL "(target_sources|add_library)\\([^)]*\\)" calls "${lists}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^[a-z_]+\\(|\\)$" "" call "${call}")
    string(REGEX REPLACE "[ \t\n]+" ";" words "${call}")
    list(POP_FRONT words library)
    foreach(word IN LISTS words)
      if(word MATCHES "\\.(h|cpp)$")
        set(library_of_${folder}/${word} ${library})
      endif()
    endforeach()
  endforeach()
endforeach()

set(faults)
set(checked 0)
foreach(folder IN LISTS folders)
  file(GLOB files RELATIVE "${root}" "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${root}/${file}" includes REGEX "^#include \"[a-z]+/[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      string(REGEX REPLACE "/.*" "" header_folder "${header}")
      if(header_folder STREQUAL folder OR NOT DEFINED folder_${header_folder})
        # Its own folder, or not one of the program's folders (the tests' support).
      elseif(NOT folder_${header_folder} LESS folder_${folder})
        list(APPEND faults "${file} includes ${header}: ${header_folder}/ is not below ${folder}/")
      endif()
      set(own_library "${library_of_${file}}")
      set(header_library "${library_of_${header}}")
      if(own_library AND header_library AND NOT own_library STREQUAL header_library
         AND NOT library_${header_library} LESS library_${own_library})
        list(APPEND faults
          "${file} (${own_library}) includes ${header} (${header_library}): not a lower library")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No source file found below ${root}.")
endif()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that run upward:\n${text}")
endif()
message(STATUS "${checked} files include only what lies below them.")
