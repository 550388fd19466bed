# Run by cpack once the package's files are staged: the libraries the staged programs link to
# become dependencies, as dpkg-shlibdeps names their packages. CPack's own search
# (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) runs `file` on every staged file to find the programs; with the
# country category pages that took most of the packaging time. Here an ELF file is known by its
# first four bytes.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(programs)
foreach(path IN LISTS staged)
  if(NOT IS_SYMLINK "${path}")
    file(READ "${path}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      list(APPEND programs "${path}")
    endif()
  endif()
endforeach()
if(NOT programs)
  message(FATAL_ERROR "No program among the staged files in ${CPACK_TEMPORARY_DIRECTORY}")
endif()

# dpkg-shlibdeps wants a debian/control in its working folder; an empty one will do.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O ${programs}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE found
  ERROR_VARIABLE problems
  RESULT_VARIABLE result
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${work}")
if(NOT result EQUAL 0 OR NOT found MATCHES "shlibs:Depends=(.+)")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies (${result}): ${problems}")
endif()
# CPack adds these after the dependencies named by hand.
set(CPACK_DEBIAN_PACKAGE_AUTO_DEPENDS "${CMAKE_MATCH_1}")
