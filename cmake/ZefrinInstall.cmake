# What `cmake --install` puts where, and the .deb that `make package` makes.
# The programs find their help pages and textures under the prefix's
# share/zefrin (beside the program when run from the build tree).
include(GNUInstallDirs)

set(ZEFRIN_APP_ID org.zefrin.zefrin)
set(ZEFRIN_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/data/desktop)

install(TARGETS zefrin-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program zefrin zefrin-image)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(DIRECTORY data/textures docs/help DESTINATION ${CMAKE_INSTALL_DATADIR}/zefrin)
install(FILES ${ZEFRIN_DESKTOP_DIR}/${ZEFRIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZEFRIN_DESKTOP_DIR}/${ZEFRIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZEFRIN_DESKTOP_DIR}/${ZEFRIN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon theme's fixed sizes are drawn from the SVG at build time, so the
# two never disagree.
find_program(ZEFRIN_RSVG_CONVERT rsvg-convert)
if(ZEFRIN_RSVG_CONVERT)
  set(icon_files)
  foreach(size 16 22 24 32 48 64 128 256)
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${ZEFRIN_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${ZEFRIN_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${ZEFRIN_DESKTOP_DIR}/${ZEFRIN_APP_ID}.svg
      DEPENDS ${ZEFRIN_DESKTOP_DIR}/${ZEFRIN_APP_ID}.svg
      VERBATIM)
    list(APPEND icon_files ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(zefrin_icons ALL DEPENDS ${icon_files})
else()
  message(WARNING "rsvg-convert not found (librsvg2-bin): the installed icon theme gets the SVG only")
endif()

# Manual pages of the command-line programs, made from their --help and
# --version texts so they never fall behind the options, and compressed as
# Debian installs them (gzip -9n: the same bytes at every build).
find_program(ZEFRIN_HELP2MAN help2man)
find_program(ZEFRIN_GZIP gzip)
if(ZEFRIN_HELP2MAN AND ZEFRIN_GZIP)
  set(man_pages)
  set(zefrin-render_summary "draw a Zefrin line pattern into a picture file")
  set(zefrin-image_summary "apply Zefrin's image operations to a picture file")
  foreach(program zefrin-render zefrin-image)
    if(TARGET ${program})
      set(source ${CMAKE_BINARY_DIR}/man/${program}.1)
      set(page ${source}.gz)
      add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                ${ZEFRIN_HELP2MAN} --no-info --no-discard-stderr --section=1
                --name=${${program}_summary} --output=${source} $<TARGET_FILE:${program}>
        COMMAND ${ZEFRIN_GZIP} -9nf ${source}
        DEPENDS ${program}
        VERBATIM)
      list(APPEND man_pages ${page})
      install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
  endforeach()
  add_custom_target(zefrin_man_pages ALL DEPENDS ${man_pages})
else()
  message(WARNING "help2man or gzip not found: no manual pages")
endif()

# make package: a .deb whose dependencies dpkg-shlibdeps reads from the
# programs' libraries, plus the Qt image plugins they load at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zefrin)
set(CPACK_PACKAGE_VENDOR "The Zefrin developers")
set(CPACK_PACKAGE_CONTACT "The Zefrin developers <zefrin@zefrin.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Line-pattern generator and paint program")
set(CPACK_PACKAGE_DESCRIPTION
    "Zefrin draws line patterns between the sides of a shape, one line at a time, and lets you paint on the picture.")
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_amd64")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation2")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
