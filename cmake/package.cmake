# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME doorstep)
set(CPACK_PACKAGE_VENDOR "The Doorstep developers")
set(CPACK_PACKAGE_CONTACT "The Doorstep developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "comic point-and-click puzzle game about a courier")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A courier has 26 orders to deliver, and between him and each doorstep lies a manhole, a storm, a\n"
       "porter or a crowd of zombies. Pick things up, combine them, open locks and get him there, or collect\n"
       "all 42 ways of not getting there. In seven languages; plays offline.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Depends come from the shared libraries that the program is linked with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
