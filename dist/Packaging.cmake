# The Debian package (CPack's DEB generator) of what dist/ installs. Library dependencies
# (Qt, yaml-cpp) come from dpkg-shlibdeps; the CJK fonts are declared because the Chinese interface is
# unreadable without them, and the toolkit's translations make its own dialogs Chinese too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zr47)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZR47 programmer developers")
set(ZR47_PACKAGE_MAINTAINER "ZR47 programmer developers <zr47@localhost>" CACHE STRING
  "The Maintainer field of the Debian package: the packager's name and address")
set(CPACK_PACKAGE_CONTACT ${ZR47_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for the ZR47 handheld FM radio")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Reads the memory of a ZR47 handheld radio over a serial programming cable, edits its
128 channels and radio-wide options in English or Chinese, keeps copies in .dat data
files and writes them back. Includes zr47ctl, a command-line companion for scripting
the same jobs, and zr47sim, a simulated radio on a pseudo-terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
