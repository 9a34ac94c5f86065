# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the program (`make package`): the program and its data only, the
# binary stripped, its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvinor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Équipe Talvinor <equipe@talvinor.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exerciseur de géométrie pour les élèves de 11 à 13 ans")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Talvinor fait découvrir et vérifier les propriétés de la symétrie axiale, de la
symétrie centrale, de la médiatrice, de la tangente à un cercle et de la
bissectrice d'un angle, en quinze activités. L'élève déplace les points d'une
figure interactive ou y construit ce que demande la consigne, puis fait tester
son dessin ; quand il est juste, la figure se complète et une courte
démonstration s'affiche.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not libraries the binary links: the window's font and Qt's French texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, qt6-translations-l10n")
include(CPack)
