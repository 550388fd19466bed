# cmake -P CompanionLibraries.cmake <program>...
# Fails when a companion program loads the web engine or what it brings along; the companions
# need Widgets, SQL and the core only.
set(forbidden "libQt6(WebEngine[A-Za-z]*|Quick[A-Za-z]*|Qml[A-Za-z]*|WebChannel|Positioning)\\.so")
math(EXPR last "${CMAKE_ARGC} - 1")
set(programs)
foreach(i RANGE 3 ${last})
  list(APPEND programs "${CMAKE_ARGV${i}}")
endforeach()
if(NOT programs)
  message(FATAL_ERROR "No program given.")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND ldd "${program}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd ${program} failed: ${err}")
  endif()
  # A program that lists no Qt Widgets was not read the way this check assumes.
  if(NOT out MATCHES "libQt6Widgets\\.so")
    message(FATAL_ERROR "${program}: ldd lists no Qt Widgets:\n${out}")
  endif()
  string(REGEX MATCHALL "${forbidden}[^ \t\n]*" found "${out}")
  if(found)
    list(REMOVE_DUPLICATES found)
    message(FATAL_ERROR "${program} loads ${found}")
  endif()
  message(STATUS "${program}: no web engine")
endforeach()
