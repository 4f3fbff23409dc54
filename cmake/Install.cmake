# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game where a Debian user looks for it:
#
#   PREFIX/bin/quelvane                    the launcher the player starts
#   PREFIX/libexec/quelvane/quelvane       the program
#   PREFIX/share/quelvane/data/            pictures, sounds, music and maps
#   PREFIX/share/applications/quelvane.desktop
#   PREFIX/share/icons/hicolor/NxN/apps/quelvane.png
#
# The launcher runs the program from PREFIX/share/quelvane, where it finds
# data/, with its saves in $XDG_DATA_HOME/quelvane/save. The data must be
# built (tools/build-data.sh) before installing.
include(GNUInstallDirs)

set(QUELVANE_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quelvane)
set(QUELVANE_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quelvane)

# The launcher finds the program and the data relative to itself, so that the
# installation can be moved (or staged with DESTDIR).
file(RELATIVE_PATH LAUNCHER_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/quelvane/quelvane)
file(RELATIVE_PATH LAUNCHER_TO_SHARE ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quelvane)
configure_file(${CMAKE_SOURCE_DIR}/dist/linux/quelvane.in ${CMAKE_BINARY_DIR}/dist/quelvane @ONLY)

install(TARGETS quelvane RUNTIME DESTINATION ${QUELVANE_PROGRAM_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/quelvane DESTINATION ${CMAKE_INSTALL_BINDIR})
# At install time: check the data, make the icons and the desktop entry (which
# names the launcher by the prefix installed to).
install(CODE "
  set(QUELVANE_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
  set(QUELVANE_STAGE \"${CMAKE_BINARY_DIR}/dist\")
  set(QUELVANE_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/InstallStage.cmake\")")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${QUELVANE_SHARE_DIR}/data
        PATTERN save EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/dist/quelvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/dist/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
