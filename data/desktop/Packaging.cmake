# cpack -G DEB (in the build folder) makes the Debian package of the
# programs: everything the install puts under /usr. Its dependencies are the
# packages of the libraries the programs link, found by dpkg-shlibdeps
# (dpkg-dev), and the Qt platform plugins that show the windows;
# LibreOffice, which converts documents and whose documents Vertlink
# translates, is recommended.
set(CPACK_PACKAGE_NAME vertana)
set(CPACK_PACKAGE_VENDOR Talvik)
set(CPACK_PACKAGE_VERSION ${VERTANIX_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Spanish-Polish translator and dictionary")
set(CPACK_PACKAGE_DESCRIPTION "Vertana translates texts and documents from Spanish to Polish and from Polish
to Spanish with a rule-based engine and dictionaries of its own, and browses
the dictionaries of both directions. Vertlink, its automation service on the
session bus, translates documents open in LibreOffice; dictool translates
from the shell.")
set(CPACK_PACKAGE_CONTACT "Talvik")
# The package's files are staged below DESTDIR with /usr as the install
# prefix, which the install writes into Vertlink's service file.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VERTANIX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-writer-nogui | libreoffice-writer, libreoffice-calc-nogui | libreoffice-calc, libreoffice-impress-nogui | libreoffice-impress, qt6-translations-l10n, dbus-user-session | dbus-x11")
set(CPACK_GENERATOR DEB)
include(CPack)
