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

# Precompiled Qt headers: a library (and the test support library, for every test) parses the Qt
# headers its files include most once instead of in every file; targets with the same compile
# flags reuse another target's (target_precompile_headers(... REUSE_FROM ...)). The lists name
# single headers, not whole modules: a precompiled header of whole modules is so large that
# loading it costs more than parsing what a file needs. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# builds without them, which shows a missing #include.
set(BIDWREN_PCH_CORE "${CMAKE_CURRENT_LIST_DIR}/pch/QtCoreHeaders.h")
set(BIDWREN_PCH_GUI "${CMAKE_CURRENT_LIST_DIR}/pch/QtGuiHeaders.h")
set(BIDWREN_PCH_TEST "${CMAKE_CURRENT_LIST_DIR}/pch/QtTestHeaders.h")
