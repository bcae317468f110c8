# SPDX-License-Identifier: GPL-3.0-or-later
# cpack makes korpometer_<version>_<architecture>.deb (amd64, or arm64 from the arm64 build) with
# its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Korpometer developers <korpometer@example.invalid>")
# The synopsis is the project's description; this, wrapped under 80 columns, the extended one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Korpometer is a small German-language desktop program that computes the
body-mass index from a weight in kilograms and a height in centimetres.
Type the weight, type the height or step it between 140 and 200 cm, press
Berechnen and read the index rounded to a whole number.

Numbers are read and written with the decimal separator of the user's
regional settings, and the arithmetic is exact: the typed numbers are read
into 80-bit extended precision and the index is rounded half to even.
Resting the pointer on the result shows what it means for an adult: its
WHO category and the normal weight at that height. The window works with
screen readers. The program reads and writes no files and opens no network
connection.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Liberation Sans is the free face with Arial's metrics: without it the labels are cut. The
# Wayland platform plugin lets Qt open the window on a Wayland desktop without Xwayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Built for arm64 on another machine, the package is arm64's (cpack would name the machine's own).
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
