# One interface target carries the language level, warnings and Qt defines for every target.
add_library(bidwren_common INTERFACE)
target_compile_features(bidwren_common INTERFACE cxx_std_17)
target_compile_options(bidwren_common INTERFACE -Wall -Wextra)
target_compile_definitions(bidwren_common INTERFACE
  QT_USE_QSTRINGBUILDER
  QT_NO_CAST_FROM_BYTEARRAY
  BIDWREN_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  BIDWREN_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  BIDWREN_VERSION_PATCH=${PROJECT_VERSION_PATCH})

# Programs land in the staged program folder.
function(bidwren_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${BIDWREN_STAGE_DIR}")
  add_dependencies(${target} bidwren_data)
endfunction()
