# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes each package: the archives' entries, strip (which stamps a Windows
# program's header anew) and makensis all take the build's own time, so the packages of one commit
# are the same bytes whenever they are made.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KORPOMETER_SOURCE_DATE_EPOCH})
