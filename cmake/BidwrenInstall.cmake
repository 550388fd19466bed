# The installed tree: the program folder in lib/bidwren (programs and the pristine data files of
# the template folder, never the build's own store), a bidwren command, the menu entry, the icon
# and the AppStream metadata. The package (cpack -G DEB) is made from the same rules.
include(GNUInstallDirs)

set(BIDWREN_APP_ID io.github.bidwren.Bidwren)
set(BIDWREN_HOMEPAGE "https://github.com/bidwren/bidwren" CACHE STRING
    "Home page named in the AppStream metadata")
set(BIDWREN_SCREENSHOT_URL "https://raw.githubusercontent.com/bidwren/bidwren/main/docs/screenshots"
    CACHE STRING "Public folder of the README's screenshots, for the AppStream metadata")

# Debian's GNUInstallDirs gives a multiarch libdir; the program folder stays at lib/bidwren.
set(BIDWREN_INSTALL_FOLDER "lib/bidwren")
set(dist "${CMAKE_SOURCE_DIR}/dist")

install(TARGETS Bidwren bwn_search_copier BWN_DB_export
        RUNTIME DESTINATION "${BIDWREN_INSTALL_FOLDER}")
install(DIRECTORY "${BIDWREN_TEMPLATE_DIR}/" DESTINATION "${BIDWREN_INSTALL_FOLDER}"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE)
install(FILES ${BIDWREN_QM_FILES} DESTINATION "${BIDWREN_INSTALL_FOLDER}/translations")
# Marks the folder as shared by every user of the computer: their data lives in their own folder.
install(FILES "${dist}/bwn_data_per_user" DESTINATION "${BIDWREN_INSTALL_FOLDER}")
install(PROGRAMS "${dist}/bidwren.sh" DESTINATION "${CMAKE_INSTALL_BINDIR}" RENAME bidwren)

install(FILES "${dist}/${BIDWREN_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${dist}/${BIDWREN_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size 48 128)
  install(FILES "${dist}/${BIDWREN_APP_ID}-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${BIDWREN_APP_ID}.png")
endforeach()
configure_file("${dist}/${BIDWREN_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/dist/${BIDWREN_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/dist/${BIDWREN_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The documents a Debian package carries: the copyright file (the licence), the changelog and
# the manual page, the last two compressed without a time stamp as Debian wants them.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
configure_file("${dist}/bidwren.1.in" "${CMAKE_BINARY_DIR}/dist/bidwren.1" @ONLY)
set(BIDWREN_GZIPPED_DOCS "${dist}/changelog" "${CMAKE_BINARY_DIR}/dist/bidwren.1")
set(gzipped_outputs)
foreach(doc IN LISTS BIDWREN_GZIPPED_DOCS)
  get_filename_component(doc_name "${doc}" NAME)
  set(out "${CMAKE_BINARY_DIR}/dist/${doc_name}.gz")
  add_custom_command(OUTPUT "${out}"
    COMMAND sh -c "\"$1\" -9nc \"$2\" > \"$3\"" gzip "${GZIP_EXECUTABLE}" "${doc}" "${out}"
    DEPENDS "${doc}" VERBATIM)
  list(APPEND gzipped_outputs "${out}")
endforeach()
add_custom_target(bidwren_docs ALL DEPENDS ${gzipped_outputs})

set(BIDWREN_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/bidwren")
install(FILES "${dist}/copyright" "${CMAKE_BINARY_DIR}/dist/changelog.gz"
        DESTINATION "${BIDWREN_DOC_DIR}")
install(FILES "${CMAKE_BINARY_DIR}/dist/bidwren.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bidwren)
set(CPACK_PACKAGE_VENDOR "The Bidwren developers")
set(CPACK_PACKAGE_CONTACT "The Bidwren developers <bidwren@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keep your auction searches and track the auctions you watch")
# Lines of at most 80 characters, as Debian's control files want them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Bidwren keeps saved auction searches in groups, runs them at once into\n"
  "embedded browser tabs, opens auctions with the seller's other items and\n"
  "feedback, and tracks auctions. Ships a search copier for older stores and\n"
  "a backup tool.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BIDWREN_HOMEPAGE}")
# The dependencies found in the programs' links (see DebianShlibDepends.cmake).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebianShlibDepends.cmake")
# Plug-ins Qt loads at run time, which the libraries' links do not show: the SQLite driver of
# the store and the image formats of the cursor file. Qt's own texts (the dialog buttons) in
# the program's languages come from Debian's translations package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, qt6-image-formats-plugins, qt6-translations-l10n")
include(CPack)
