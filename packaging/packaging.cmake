# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

# Installing and packaging the game.
#   cmake --install <build> --prefix <prefix>  gives bin/orbalon, the desktop entry, the icons,
#                                               the AppStream metadata and the manual page under
#                                               share/.
#   cpack (in the build folder)                 gives a portable .tar.gz: bin/orbalon and a
#                                               README; the game keeps "Results.txt" beside its
#                                               executable, in bin/.
#   ./dev package (the `package` preset)        gives the Debian package orbalon_<version>_amd64.deb
#                                               with the game in /usr/games; installed there, the
#                                               game keeps "Results.txt" in the player's data
#                                               folder, since it cannot write beside itself.
include(GNUInstallDirs)

# The application's id, a reverse domain name of the project: the name of the desktop entry, of
# the AppStream component and of the icon.
set(ORB_APP_ID "io.github.orbalon.Orbalon")
# Debian keeps games in /usr/games; a plain installation and the portable archive use bin/.
set(ORB_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}"
    CACHE STRING "Folder below the prefix for the orbalon executable"
)

install(TARGETS orbalon RUNTIME DESTINATION ${ORB_INSTALL_BINDIR} COMPONENT runtime)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ORB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop
)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT desktop
)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ORB_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop
)

# The manual page, compressed the way Debian wants it: no name and no time stamp in the gzip
# header, so the same page always gives the same bytes.
set(orb_manpage ${CMAKE_CURRENT_BINARY_DIR}/orbalon.6.gz)
add_custom_command(
  OUTPUT ${orb_manpage}
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_CURRENT_LIST_DIR}/orbalon.6 ${orb_manpage}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/orbalon.6
  COMMENT "Compressing the manual page"
  VERBATIM
)
add_custom_target(orb_manpage ALL DEPENDS ${orb_manpage})
install(FILES ${orb_manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT desktop)

# The licence in Debian's machine-readable form, and the changelog Debian asks of a package that
# is its own upstream. Both name the author's mail address from ORB_AUTHOR_MAIL, its one home.
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
set(orb_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${orb_changelog}
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_CURRENT_BINARY_DIR}/changelog ${orb_changelog}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
  COMMENT "Compressing the changelog"
  VERBATIM
)
add_custom_target(orb_changelog ALL DEPENDS ${orb_changelog})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${orb_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbalon COMPONENT desktop
)

# Only the portable archive carries this README at its top.
install(
  FILES ${CMAKE_CURRENT_LIST_DIR}/README.portable
  DESTINATION .
  RENAME README
  COMPONENT portable
  EXCLUDE_FROM_ALL
)

set(CPACK_PACKAGE_NAME orbalon)
set(CPACK_PACKAGE_VENDOR "The Orbalon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Line up five balls of a colour before the board fills up")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_STRIP_FILES ON)
# The portable archive: one archive holding the game and the README; the desktop files belong to
# an installation.
set(CPACK_COMPONENTS_ALL runtime portable)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}"
)

# The Debian package (cpack -G DEB): the whole installation but the portable README.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orbalon developers <${ORB_AUTHOR_MAIL}>")
# CPack puts the summary above this text as the package's synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orbalon is a puzzle game for one player on a board of 10 by 10 cells. Move a
ball to a free cell that a path of free cells reaches, by two clicks or by
dragging it. Five or more balls of one colour in a column, a row or a diagonal
vanish and score.
.
New balls drop in groups whose colours are shown above the board, on a clock
that speeds up with every move. The game ends when no cell is free; the best
results are kept in a table in the player's data folder."
)
# The libraries the game links are found by dpkg-shlibdeps. The window is laid out for the
# metrics of DejaVu Sans, which also has the Greek, Cyrillic, Hebrew and Arabic letters; Chinese,
# Japanese and Korean need a font of their own (WenQuanYi Micro Hei is the lightest, Noto CJK
# will do). Any sans-serif font works, so they are only recommended, as are Qt's own
# translations, which make the standard buttons speak the player's language (the game's own
# translations are compiled in).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dejavu-core, fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n"
)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
