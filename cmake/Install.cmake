# The game finds its content relative to the program, so the installed tree can be moved whole.

set(icon ${PROJECT_BINARY_DIR}/knickknack.png)
set(icon_drawing ${PROJECT_SOURCE_DIR}/content/app/art.svg)
add_custom_command(
  OUTPUT ${icon}
  COMMAND bake preview ${icon_drawing} ${icon} --width 256
  DEPENDS bake ${KK_CONTENT_DIR}/package.json  # The drawing borrows from the common art.
  COMMENT "Drawing the desktop icon"
  VERBATIM)
add_custom_target(desktop_icon DEPENDS ${icon})
add_dependencies(desktop_icon content)
add_dependencies(knickknack desktop_icon)

install(TARGETS knickknack DESTINATION bin)
install(DIRECTORY ${KK_CONTENT_DIR} DESTINATION share/knickknack)
install(FILES src/app/knickknack.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)

# The package holds the font, and music that was played on the sound font. A system that is kept
# small may lack their notices.
foreach(package fonts-quicksand fluidr3mono-gm-soundfont)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/knickknack
          RENAME copyright.${package} OPTIONAL)
endforeach()
