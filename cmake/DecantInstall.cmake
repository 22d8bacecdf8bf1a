# What `cmake --install` (and `make install`, `make package`) puts where. The layout is fixed,
# not GNUInstallDirs': the program finds its content at bin/../share/decant.
set(DECANT_APP_ID io.decant.Decant)
set(DECANT_RELEASE_DATE 2027-01-03)  # of PROJECT_VERSION, for the AppStream release list
set(DECANT_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(DECANT_SHARE ${CMAKE_BINARY_DIR}/share)

# The programs a player or a content maker runs (decant-layers only checks the source tree), each
# with its man page's one-line summary.
set(DECANT_PROGRAMS
  "decant|6|a colour-sorting puzzle game"
  "decant-levels|1|generate, solve, validate, plot and pack Decant's level lists"
  "decant-pack|1|check and package Decant's tables and resource bundles"
  "decant-art|1|draw Decant's pictures from code"
  "decant-sound|1|synthesise Decant's sound clips and check their levels"
  "decant-text|1|render texts through Decant's text system into a PNG"
  "decant-timeserver|1|the time service of Decant's network clock")

set(pages "")
foreach(entry ${DECANT_PROGRAMS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 section)
  list(GET fields 2 summary)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  set(page ${DECANT_SHARE}/man/man${section}/${name}.${section})
  set(extra ${DECANT_PACKAGING}/${name}.${section}.extra)
  if(NOT EXISTS ${extra})
    set(extra "")
  endif()
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DSECTION=${section}
            "-DSUMMARY=${summary}" -DVERSION=${PROJECT_VERSION} -DEXTRA=${extra} -DOUT=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS ${name} ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake ${extra}
    COMMENT "Man page of ${name}"
    VERBATIM)
  list(APPEND pages ${page})
  install(FILES ${page} DESTINATION share/man/man${section})
endforeach()
add_custom_target(decant_man_pages ALL DEPENDS ${pages})

# The icon in every size of the hicolor theme, drawn by decant-art.
set(icons ${DECANT_SHARE}/icons/hicolor)
add_custom_command(OUTPUT ${icons}/512x512/apps/decant.png
  COMMAND decant-art icon ${icons}
  DEPENDS decant-art
  COMMENT "The program's icon"
  VERBATIM)
add_custom_target(decant_icon ALL DEPENDS ${icons}/512x512/apps/decant.png)
install(DIRECTORY ${icons} DESTINATION share/icons)

configure_file(${DECANT_PACKAGING}/decant.metainfo.xml.in ${DECANT_SHARE}/metainfo/${DECANT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${DECANT_SHARE}/metainfo/${DECANT_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${DECANT_PACKAGING}/decant.desktop DESTINATION share/applications RENAME ${DECANT_APP_ID}.desktop)

# The content: what the build packaged into assets/ and the sources decant-pack reads.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/decant PATTERN "*.tmp" EXCLUDE)

# `make package`: a .deb for /usr whose dependencies are the runtime packages of the libraries the
# programs link (dpkg-shlibdeps), libcurl, which the program loads at its first web request, and the
# fonts the text system finds through fontconfig.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME decant)
set(CPACK_PACKAGE_VENDOR "The Decant developers")
set(CPACK_PACKAGE_CONTACT "The Decant developers <decant@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tap a bottle to lift it and tap another to pour its top band of coloured water across.\n A level is won when every bottle is empty or holds a single colour.")
include(CPack)
