# Installing and packaging the game.
#   cmake --install <build> --prefix <prefix>  gives bin/orbalon, the desktop entry, the icon and
#                                               the AppStream metadata under share/.
#   cpack (in the build folder)                 gives a portable .tar.gz: bin/orbalon and a
#                                               README; the game keeps "Results.txt" beside its
#                                               executable, in bin/.
include(GNUInstallDirs)

# The component's AppStream id: a reverse domain name of the publisher.
set(ORB_APP_ID "org.example.orbalon")

install(TARGETS orbalon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/orbalon.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/assets/pictures/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME orbalon.png COMPONENT desktop)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ORB_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
# Only the portable archive carries this README at its top.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/README.portable DESTINATION . RENAME README
        COMPONENT portable EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME orbalon)
set(CPACK_PACKAGE_VENDOR "The Orbalon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Line up five balls of a colour before the board fills up")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR TGZ)
set(CPACK_SOURCE_GENERATOR "")
# One archive holding the game and the README; the desktop files belong to an installation.
set(CPACK_COMPONENTS_ALL runtime portable)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
include(CPack)
