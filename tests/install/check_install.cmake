# Installs the build into a fresh prefix and checks that what a desktop and
# a shell user need is there and runs from there.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

foreach(expected
    bin/zefrin
    bin/zefrin-render
    bin/zefrin-image
    share/applications/org.zefrin.zefrin.desktop
    share/metainfo/org.zefrin.zefrin.metainfo.xml
    share/icons/hicolor/scalable/apps/org.zefrin.zefrin.svg
    share/icons/hicolor/16x16/apps/org.zefrin.zefrin.png
    share/icons/hicolor/256x256/apps/org.zefrin.zefrin.png
    share/man/man1/zefrin-render.1.gz
    share/man/man1/zefrin-image.1.gz
    share/zefrin/help/index.html
    share/zefrin/textures/brick.bmp)
  if(NOT EXISTS "${PREFIX}/${expected}")
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()

foreach(program zefrin-render zefrin-image)
  execute_process(COMMAND "${PREFIX}/bin/${program}" --version
                  RESULT_VARIABLE status OUTPUT_VARIABLE version ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT version MATCHES "^${program} [0-9]+\\.[0-9]+\\.[0-9]+")
    message(FATAL_ERROR "installed ${program} --version: status ${status}, output '${version}' ${errors}")
  endif()
endforeach()

# The manual page is a real one: its name line and the options of --help.
execute_process(COMMAND gzip -dc "${PREFIX}/share/man/man1/zefrin-render.1.gz" OUTPUT_VARIABLE page)
if(NOT page MATCHES "zefrin-render \\\\- draw a Zefrin line pattern" OR NOT page MATCHES "seed")
  message(FATAL_ERROR "zefrin-render.1 lacks its name line or the options")
endif()
file(REMOVE_RECURSE "${PREFIX}")
