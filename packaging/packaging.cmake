# What an installed copy holds and how the Debian package is made.
#
#   cmake --install build --prefix /usr/local      (DESTDIR=... for staging)
#   cd build && cpack -G DEB
#
# Layout under the prefix:
#   bin/hengmu  bin/hengmu-cli
#   share/hengmu/                    content store, shensha/, doc/guide.html
#   share/applications/, share/metainfo/, share/icons/hicolor/
#   share/man/man1/hengmu-cli.1.gz, share/bash-completion/completions/hengmu-cli
# Both programs look for share/hengmu relative to their own folder, so the
# prefix is free.

include(GNUInstallDirs)

set(HENGMU_APP_ID example.hengmu.Hengmu)
set(HENGMU_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/hengmu)
set(pkg_out ${CMAKE_BINARY_DIR}/packaging)

# Installing and packaging take what the last build made; they never start a
# build of their own (the package test runs cpack beside the other tests).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS hengmu hengmu-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${HENGMU_BIN_DIR}/dream.dll ${HENGMU_BIN_DIR}/MokFile.dll ${HENGMU_BIN_DIR}/MokBirth.dll
              ${HENGMU_BIN_DIR}/Tgcode.dll
        DESTINATION ${HENGMU_SHARE_DIR})
install(DIRECTORY ${HENGMU_BIN_DIR}/shensha ${HENGMU_BIN_DIR}/doc DESTINATION ${HENGMU_SHARE_DIR})

# Desktop integration: menu entry, software-centre entry, icons.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${HENGMU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The release in the metainfo file carries the project version.
configure_file(${CMAKE_SOURCE_DIR}/packaging/${HENGMU_APP_ID}.metainfo.xml.in ${pkg_out}/${HENGMU_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${pkg_out}/${HENGMU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${HENGMU_APP_ID}.svg)

# The PNG sizes are drawn from the SVG at build time.
add_executable(hengmu-icon-render ${CMAKE_SOURCE_DIR}/tools/icon_render/icon_render.cpp)
target_link_libraries(hengmu-icon-render PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(hengmu-icon-render PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(icon_pngs)
foreach(size 48 128 256)
  set(png ${pkg_out}/icons/${size}/${HENGMU_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons/${size}
    COMMAND hengmu-icon-render ${CMAKE_SOURCE_DIR}/assets/icon.svg ${png} ${size}
    DEPENDS hengmu-icon-render ${CMAKE_SOURCE_DIR}/assets/icon.svg
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page of hengmu-cli, compressed as Debian keeps manual pages.
set(man_page ${pkg_out}/hengmu-cli.1.gz)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/packaging/hengmu-cli.1 ${man_page}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/hengmu-cli.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${icon_pngs} ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/hengmu-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME hengmu-cli)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hengmu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "衡木命理")
set(CPACK_PACKAGE_CONTACT "衡木命理 <support@hengmu.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese fortune-telling suite: Four Pillars, names, star signs, calendar")
set(CPACK_PACKAGE_DESCRIPTION
    "衡木命理 reads a person's Four Pillars (八字), name, star sign and bone weight,\nshows a perpetual lunar calendar and a set of small folk readings. The\ndesktop program hengmu and the command-line program hengmu-cli share\nevery reading.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.hengmu.example/")
# Libraries come from dpkg-shlibdeps; the report face and Qt's platform
# plugins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
