# The Debian package (CPack's DEB generator) of what dist/ installs, with the changelog and
# copyright file Debian asks of every package. Library dependencies (Qt, yaml-cpp) come from
# dpkg-shlibdeps. A CJK font is recommended, with alternatives, because the Chinese interface
# is unreadable without one (an English-only user need not install 90 MB of fonts), and the
# toolkit's translations make its own dialogs Chinese too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zr47)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZR47 programmer developers")
# Whoever publishes the package puts their own name and address here (-D on the cmake line).
set(ZR47_PACKAGE_MAINTAINER "ZR47 programmer developers <packages@zr47.org>" CACHE STRING
  "The Maintainer field of the Debian package: the packager's name and address")
set(CPACK_PACKAGE_CONTACT ${ZR47_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for the ZR47 handheld FM radio")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Reads the memory of a ZR47 handheld radio over a serial programming
cable, edits its 128 channels and radio-wide options in English or
Chinese, keeps copies in .dat data files and writes them back. Includes
zr47ctl, a command-line companion for scripting the same jobs, and
zr47sim, a simulated radio on a pseudo-terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-noto-cjk | fonts-wqy-microhei | fonts-arphic-uming, qt6-translations-l10n")
# Stripped as dh_strip strips, the .comment and .note sections too (dist/Strip.cmake).
set(CPACK_STRIP_FILES ON)

# /usr/share/doc/zr47: the changelog compressed as Debian keeps it, and the copyright file.
include(GNUInstallDirs)
set(changelog ${PROJECT_BINARY_DIR}/debian/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${GZIP} -9 -n -c ${changelog} > ${changelog}.gz
  DEPENDS ${changelog})
add_custom_target(zr47_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz ${CMAKE_CURRENT_LIST_DIR}/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The lintian tags that do not apply to this package, each with its reason.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zr47)
include(CPack)
