# A Debian package of the installed tree: `cpack -G DEB` (or `make package`)
# in the build folder writes velmora_<version>_amd64.deb, installing to /usr.
# The libraries it needs are found by dpkg-shlibdeps (dpkg-dev) from the
# program itself; what it loads without linking is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rates used cars in dollars per unit of remaining value")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmora developers <maintainers@velmora.invalid>")
# The summary is the first line; CPack puts it there itself.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Velmora helps you choose a used car. Enter the cars you are considering"
  "and it rates each one in dollars per unit of remaining value: the lower,"
  "the better the buy. Projects of up to 100 cars are saved as .car files,"
  "printed as a report, exported as CSV and charted.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The report and the windows need a font to draw with; the help file and
# pictures are inside the package.
# The print system's library is loaded once a job is handed over, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core | fonts-freefont-ttf | fonts-liberation2, libcups2")
# Qt's own texts (the standard dialogs' buttons) in the translated languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
