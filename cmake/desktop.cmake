# What a desktop needs to show the game in its menu and its software centre, and what Debian asks of a package.
set(DOORSTEP_MEDIA_URL "" CACHE STRING
    "Where the pictures installed in share/doorstep/screenshots are published, for software centres, such as \
https://example.com/doorstep/; without it the AppStream data names no screenshot")
set(DOORSTEP_CONTACT "The Doorstep developers <developers@doorstep.invalid>" CACHE STRING
    "Who answers for the package: the Maintainer of the Debian package, with an address")

set(desktop_out ${PROJECT_BINARY_DIR}/desktop)
set(PROGRAM @PROGRAM@)  # filled in at install time
configure_file(desktop/doorstep.desktop.in ${desktop_out}/doorstep.desktop.in @ONLY)
if(DOORSTEP_MEDIA_URL)
  set(screenshots "  <screenshots>
    <screenshot type=\"default\">
      <caption>The title, a mission, a lock and a fail ending</caption>
      <image>${DOORSTEP_MEDIA_URL}screenshots/overview.png</image>
    </screenshot>
  </screenshots>
")
endif()
configure_file(desktop/doorstep.metainfo.xml.in ${desktop_out}/${DOORSTEP_ID}.metainfo.xml @ONLY)
# The project's own licence has one home, LICENSE, which the copyright file quotes as a licence paragraph.
file(READ LICENSE OWN_LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
string(STRIP "${OWN_LICENSE}" OWN_LICENSE)
string(REPLACE "\n\n" "\n.\n" OWN_LICENSE "${OWN_LICENSE}")
string(REPLACE "\n" "\n " OWN_LICENSE "${OWN_LICENSE}")
configure_file(desktop/copyright.in ${desktop_out}/copyright @ONLY)

# Compressed as Debian wants them, without a name or time in the header, so that each build gives the same bytes.
foreach(page doorstep.6 changelog)
  configure_file(desktop/${page}.in ${desktop_out}/${page} @ONLY)
  add_custom_command(OUTPUT ${desktop_out}/${page}.gz
                     COMMAND gzip -9 -n -c ${desktop_out}/${page} > ${desktop_out}/${page}.gz
                     DEPENDS ${desktop_out}/${page} COMMENT "Compressing ${page}" VERBATIM)
  list(APPEND compressed ${desktop_out}/${page}.gz)
endforeach()
add_custom_target(desktop_pages ALL DEPENDS ${compressed})

# The packer draws the icon as the game does, with the parts that it borrows from the other sheets.
file(GLOB_RECURSE art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.svg)
set(icon_sides 48 64 128 256 512)
set(icons ${desktop_out}/icons/hicolor/scalable/apps/${DOORSTEP_ID}.svg)
foreach(side ${icon_sides})
  list(APPEND icons ${desktop_out}/icons/hicolor/${side}x${side}/apps/${DOORSTEP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icons}
                   COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0
                           $<TARGET_FILE:pack> icons ${desktop_out}/icons/hicolor ${DOORSTEP_ID} ${icon_sides}
                   DEPENDS pack ${art} COMMENT "Drawing the desktop's icons" VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${icons})
# Whatever builds the program, `./run` included, makes all that `cmake --install` puts beside it.
add_dependencies(doorstep desktop_pages desktop_icons)

# The menu entry starts the program where this install puts it, which the prefix decides only now.
install(CODE "
  file(READ \"${desktop_out}/doorstep.desktop.in\" entry)
  string(REPLACE \"@PROGRAM@\" \"\${CMAKE_INSTALL_PREFIX}/${DOORSTEP_PROGRAM_DIR}/doorstep\" entry \"\${entry}\")
  file(WRITE \"${desktop_out}/installed/${DOORSTEP_ID}.desktop\" \"\${entry}\")
  file(INSTALL \"${desktop_out}/installed/${DOORSTEP_ID}.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")")
install(FILES ${desktop_out}/${DOORSTEP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_out}/doorstep.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# A package's name, not the project's, names its folder of documents.
install(FILES ${desktop_out}/copyright ${desktop_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/doorstep)
install(DIRECTORY ${desktop_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES docs/screenshots.png DESTINATION ${CMAKE_INSTALL_DATADIR}/doorstep/screenshots
        RENAME overview.png)
