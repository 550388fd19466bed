# Run with -P from the bidwren_data target.
cmake_policy(VERSION 3.21)
file(GLOB_RECURSE shipped RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/support/*")
list(APPEND shipped bwn.rsc bwn_help.htm bwn_site_today.ini bwn_site_classic.ini bwn2_keywords.txt)

file(MAKE_DIRECTORY "${TEMPLATE_DIR}" "${STAGE_DIR}")
foreach(f IN LISTS shipped)
  configure_file("${SOURCE_DIR}/${f}" "${TEMPLATE_DIR}/${f}" COPYONLY)
endforeach()

# The empty store is made from the schema whenever the schema changes.
set(store "${TEMPLATE_DIR}/bwn_auct.mdb")
if(NOT EXISTS "${store}" OR "${SOURCE_DIR}/schema.sql" IS_NEWER_THAN "${store}")
  file(REMOVE "${store}" "${store}.tmp")
  execute_process(COMMAND "${SQLITE3}" "${store}.tmp" INPUT_FILE "${SOURCE_DIR}/schema.sql"
                  OUTPUT_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Could not make the store from schema.sql")
  endif()
  file(RENAME "${store}.tmp" "${store}")
endif()

set(user_files bwn_auct.mdb bwn2_keywords.txt bwn_site_today.ini bwn_site_classic.ini)
foreach(f IN LISTS shipped ITEMS bwn_auct.mdb)
  if(f IN_LIST user_files)
    if(NOT EXISTS "${STAGE_DIR}/${f}")
      configure_file("${TEMPLATE_DIR}/${f}" "${STAGE_DIR}/${f}" COPYONLY)
    endif()
  else()
    configure_file("${TEMPLATE_DIR}/${f}" "${STAGE_DIR}/${f}" COPYONLY)
  endif()
endforeach()
