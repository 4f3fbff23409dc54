# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` (see Install.cmake), before the data, the desktop
# entry and the icons are copied: checks that the data is built and makes the
# icons and the desktop entry in QUELVANE_STAGE.
foreach(needed images/logos/aurelith.ico map/carte21.map)
  if(NOT EXISTS "${QUELVANE_SOURCE_DIR}/data/${needed}")
    message(FATAL_ERROR "Quelvane: data/${needed} is missing: build the data first (sh tools/build-data.sh)")
  endif()
endforeach()

file(REMOVE_RECURSE "${QUELVANE_STAGE}/icons")
execute_process(
  COMMAND /usr/bin/python3 "${QUELVANE_SOURCE_DIR}/tools/platform/make_icons.py"
          "${QUELVANE_SOURCE_DIR}/data/images/logos/aurelith.ico" "${QUELVANE_STAGE}/icons"
  RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "Quelvane: the icons could not be made (Debian's python3-pil is needed)")
endif()

if(IS_ABSOLUTE "${QUELVANE_BINDIR}")
  set(QUELVANE_LAUNCHER "${QUELVANE_BINDIR}/quelvane")
else()
  set(QUELVANE_LAUNCHER "${CMAKE_INSTALL_PREFIX}/${QUELVANE_BINDIR}/quelvane")
endif()
configure_file("${QUELVANE_SOURCE_DIR}/dist/linux/quelvane.desktop.in" "${QUELVANE_STAGE}/quelvane.desktop" @ONLY)
