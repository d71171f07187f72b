# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

# The game's translations: every translations/orbalon_<language>.ts is compiled by lrelease and
# the results are compiled into the game as resources under :/translations (app/languages.cpp
# picks one). Compiled in rather than installed beside the game: the build tree, the portable
# archive and the Debian package then find them alike, without a search for a folder at start,
# and a .qm of a few kilobytes costs nothing to carry. Qt's own qtbase_<language>.qm stay where
# Qt installed them.
#
# Refreshing the .ts files from the sources (lupdate) is `./dev translations`
# (translations/translations.py update); `./dev test` checks them (translations/translations.py
# check).
find_program(
  ORB_LRELEASE lrelease PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
  NO_DEFAULT_PATH REQUIRED
)
file(GLOB orb_ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/orbalon_*.ts)
set(orb_qm_files)
foreach(ts IN LISTS orb_ts_files)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${PROJECT_BINARY_DIR}/translations/${name}.qm)
  add_custom_command(
    OUTPUT ${qm}
    COMMAND ${ORB_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling the translation ${name}"
    VERBATIM
  )
  list(APPEND orb_qm_files ${qm})
endforeach()
qt_add_resources(
  orb_form
  "translations"
  PREFIX
  "/translations"
  BASE
  ${PROJECT_BINARY_DIR}/translations
  FILES
  ${orb_qm_files}
)
