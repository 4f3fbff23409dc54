# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 32-bit ARM (armhf) with Debian's cross compiler
# (g++-arm-linux-gnueabihf) against armhf libraries unpacked into a sysroot
# of their own (tools/platform/arm.sh makes one):
#
#   cmake -S . -B build-arm/check -DCMAKE_TOOLCHAIN_FILE=tools/platform/armhf.cmake \
#         -DQUELVANE_ARM_SYSROOT=build-arm/sysroot -DQUELVANE_TESTS=OFF
#
# Programs built so run on the machine under qemu-user (the emulator below).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
# Only a note that an ABI detail changed in GCC 7, which concerns no one here.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")

# Read from the environment too: compiler checks run this file again in
# projects of their own, which see no cache.
if(NOT QUELVANE_ARM_SYSROOT AND DEFINED ENV{QUELVANE_ARM_SYSROOT})
  set(QUELVANE_ARM_SYSROOT "$ENV{QUELVANE_ARM_SYSROOT}")
endif()
if(NOT QUELVANE_ARM_SYSROOT)
  message(FATAL_ERROR "Set QUELVANE_ARM_SYSROOT to the armhf sysroot (tools/platform/arm.sh makes it)")
endif()
get_filename_component(QUELVANE_ARM_SYSROOT "${QUELVANE_ARM_SYSROOT}" ABSOLUTE)
set(ENV{QUELVANE_ARM_SYSROOT} "${QUELVANE_ARM_SYSROOT}")

set(CMAKE_SYSROOT "${QUELVANE_ARM_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's .pc files and prefixes their paths with it.
set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_LIBDIR}
    "${QUELVANE_ARM_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${QUELVANE_ARM_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${QUELVANE_ARM_SYSROOT}")

find_program(QUELVANE_QEMU_ARM NAMES qemu-arm-static qemu-arm)
if(QUELVANE_QEMU_ARM)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${QUELVANE_QEMU_ARM};-L;${QUELVANE_ARM_SYSROOT}")
endif()
