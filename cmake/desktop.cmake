# What a desktop needs to show the game in its menu and its software centre.
set(DOORSTEP_MEDIA_URL "https://doorstep.invalid/" CACHE STRING
    "Where the pictures installed in share/doorstep/screenshots are published, for software centres")

set(desktop_out ${PROJECT_BINARY_DIR}/desktop)
configure_file(desktop/doorstep.desktop.in ${desktop_out}/${DOORSTEP_ID}.desktop @ONLY)
configure_file(desktop/doorstep.metainfo.xml.in ${desktop_out}/${DOORSTEP_ID}.metainfo.xml @ONLY)
configure_file(desktop/doorstep.6.in ${desktop_out}/doorstep.6 @ONLY)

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

install(FILES ${desktop_out}/${DOORSTEP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/${DOORSTEP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_out}/doorstep.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${desktop_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES docs/screenshots.png DESTINATION ${CMAKE_INSTALL_DATADIR}/doorstep/screenshots
        RENAME overview.png)
