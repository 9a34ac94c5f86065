# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package is built by debian/rules (`make package`); its version is the one of the
# last entry of debian/changelog. The version compiled into the program must be the same.
file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog talvinor_changelog_top LIMIT_COUNT 1)
if(NOT talvinor_changelog_top MATCHES "^talvinor \\(([^-)]+)-[^)]+\\) ")
    message(FATAL_ERROR
            "debian/changelog: its first line names no version: ${talvinor_changelog_top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "debian/changelog is at version ${CMAKE_MATCH_1}, the project at "
                        "${PROJECT_VERSION}: give both the same version")
endif()
set_property(DIRECTORY APPEND PROPERTY
             CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
