# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME doorstep)
set(CPACK_PACKAGE_VENDOR "The Doorstep developers")
set(CPACK_PACKAGE_CONTACT "${DOORSTEP_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "comic point-and-click puzzle game about a courier")
# Lines of at most 80 characters, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A courier has 26 orders to deliver, and between him and each doorstep lies a\n"
       "manhole, a storm, a porter or a crowd of zombies. Pick things up, combine them,\n"
       "open locks and get him there, or collect all 42 ways of not getting there. In\n"
       "seven languages; plays offline.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Depends come from the shared libraries that the program is linked with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
