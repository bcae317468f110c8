# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the run and test commands: installs what a fresh Debian 12, 13 or 14 machine lacks.
# Installs only what is missing; without root it names the packages and stops. Package names
# that differ between releases are asked of the release itself, never written with a number.
# Whatever cannot be installed stops the command there, with apt's own message, whether or not
# the shell that sourced this runs with `set -e`: no suite starts without what it needs.

require_packages() {
    local missing=() package
    for package in "$@"; do
        installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Korpometer needs these Debian packages: ${missing[*]}" >&2
        echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    apt-get update -q || exit
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || exit
}

# Whether this release's archive has <package> with a record of its own, as the package lists
# tell it (a name the archive knows only as another package's relation, as Debian 12 knows
# webkitgtk-webdriver, has none and cannot be installed). A machine without lists fetches them.
archive_has() {
    if [ -z "$(apt-get indextargets --format '$(FILENAME)' 'Identifier: Packages' 2>/dev/null)" ] && [ "$(id -u)" -eq 0 ]; then
        apt-get update -q >/dev/null || exit
    fi
    # Counted, not just found: grep -q would end before apt-cache has written all, which then
    # fails with SIGPIPE, and with it the pipeline under pipefail.
    apt-cache show --no-all-versions "$1" 2>/dev/null | grep -c '^Package:' >/dev/null
}

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# require_one_of <name>...: one package that releases call by different names, by the first name
# this release's archive has (a later name may be another package on an older release: Debian
# 12's 7zip gives no 7z).
require_one_of() {
    local package
    for package in "$@"; do
        if archive_has "$package"; then
            require_packages "$package"
            return
        fi
    done
    echo "This release's package archive has none of: $*" >&2
    exit 1
}

# Wine, to run the Windows programs and their tests. Where this release's archive has none (a
# testing release may lose it for a while, as Debian 14 had when Korpometer was tried there),
# the Windows programs are built all the same and the tests that run them are reported as
# skipped, with the reason (tests/CMakeLists.txt).
require_wine() {
    if ! archive_has wine64; then
        echo "This release's package archive has no Wine: the Windows programs are built, the tests that run them skipped." >&2
        return 0
    fi
    require_packages "${WINE_PACKAGES[@]}"
    require_wine32
}

# 32-bit Wine, to run the 32-bit Windows program and the installer (a 32-bit program) and their
# tests, where this machine runs 32-bit code at all (scripts/runs-32bit.sh; elsewhere those
# tests are skipped). Debian packages it for the i386 architecture, which dpkg is told of first.
require_wine32() {
    scripts/runs-32bit.sh >/dev/null || return 0
    dpkg --print-foreign-architectures | grep -qx i386 && { require_packages wine32:i386; return; }
    if [ "$(id -u)" -ne 0 ]; then
        echo "Korpometer's 32-bit Windows tests need 32-bit Wine. Install it with:" >&2
        echo "  sudo dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install wine32:i386" >&2
        exit 1
    fi
    dpkg --add-architecture i386 || exit
    require_packages wine32:i386
}

# The locale tests read the separators of real German and French locales.
require_locales() {
    local name missing=()
    for name in "$@"; do
        locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || missing+=("$name")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "The tests need the locales ${missing[*]}; generate them with localedef as root." >&2
        exit 1
    fi
    for name in "${missing[@]}"; do
        localedef -i "${name%%.*}" -f UTF-8 "$name" || exit
    done
}

# What every build needs: the window definition is written as C++ by a Python script, and
# dpkg-dev gives dpkg-buildflags, whose hardening flags the shipped program is built with, and
# dpkg-parsechangelog, whose time a build outside a git checkout stamps. Then the compiler for
# this machine, and Qt, for the Qt window.
TOOL_PACKAGES=(cmake ninja-build python3 dpkg-dev)
LINUX_BUILD_PACKAGES=("${TOOL_PACKAGES[@]}" g++)
BUILD_PACKAGES=("${LINUX_BUILD_PACKAGES[@]}" qt6-base-dev qt6-base-dev-tools)
# "Arial" has a metric-compatible free twin in Liberation Sans, so the fixed layout holds;
# DejaVu Sans answers for "Sans" and stands in for "Arial Rounded MT Bold".
FONT_PACKAGES=(fontconfig fonts-liberation2 fonts-dejavu-core)
# To run the program on a private X server and drive it as a user and a screen reader would.
HEADLESS_PACKAGES=(xvfb xdotool imagemagick python3-xlib python3-pyatspi at-spi2-core dbus-daemon)
# The desktops the tests put the program on besides a bare X server: a dark GTK style given to Qt
# by its GTK platform theme, and a Wayland compositor (sway, headless) typed into with wtype.
DESKTOP_PACKAGES=(qt6-gtk-platformtheme qt6-wayland sway wtype)
# A real screen reader to listen to the window with: Orca, speaking through speech-dispatcher
# (into ALSA's null device in the tests), on a desktop with a window manager (openbox).
SCREEN_READER_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng openbox)
# To build for WebAssembly (Debian's emscripten, its system libraries prebuilt) and run the tests
# under Node (GoogleTest from its sources), the page's script in jsdom; the page driven in headless Chromium, its screenshots
# read with ImageMagick; in WebKit (WebKitWebDriver: WEBKIT_DRIVER_PACKAGES), in Firefox (over
# its own WebDriver BiDi, spoken to with python3-websockets) and, heard by Orca, in Chromium on a
# private X server (with the headless and screen reader packages); its ZIP built twice from the
# last commit and compared; its phone icons rendered from the scale's drawing (librsvg's
# rsvg-convert).
WEB_PACKAGES=(emscripten nodejs node-jsdom googletest chromium chromium-driver python3-selenium imagemagick
              unzip firefox-esr python3-websockets git diffoscope-minimal librsvg2-bin)
# WebKitGTK's WebDriver and MiniBrowser, under the name WebKitGTK 2.52 gave the package and under
# the one before it.
WEBKIT_DRIVER_PACKAGES=(webkitgtk-webdriver webkit2gtk-driver)
# To cross-build for 64-bit ARM and run the tests under qemu (the arm64 Qt: require_arm64_qt),
# with qemu's static user-mode emulator and its binfmt registration: qemu-user-static before
# qemu 9.1, qemu-user-binfmt (with qemu-user, static since) after.
ARM64_PACKAGES=(g++-aarch64-linux-gnu)
QEMU_PACKAGES=(qemu-user-static qemu-user-binfmt)
# To cross-build the Windows program (64- and 32-bit), run it and its tests under Wine
# (WINE_PACKAGES: require_wine), make its ZIP and its installer (NSIS), and sign them
# (osslsigncode; the test makes a throwaway certificate with openssl and looks into the installer
# with 7-Zip: SEVEN_ZIP_PACKAGES).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest python3
                  xvfb xdotool imagemagick nsis unzip osslsigncode openssl)
WINE_PACKAGES=(wine64 wine fonts-wine)
# 7-Zip's 7z: p7zip-full on Debian 12 (13 keeps the name for 7zip's), 7zip alone on 14.
SEVEN_ZIP_PACKAGES=(p7zip-full 7zip)

# Debian's arm64 Qt (and with it the arm64 C and C++ libraries) beside the machine's own, for the
# Qt window cross-built for arm64: dpkg is told of the arm64 architecture first. Where the
# package archive has no arm64 packages, it says so and fails, and the arm64 build goes without
# its window.
require_arm64_qt() {
    installed qt6-base-dev:arm64 && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Korpometer's arm64 build needs Debian's arm64 Qt. Install it with:" >&2
        echo "  sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install qt6-base-dev:arm64" >&2
        exit 1
    fi
    echo "Installing qt6-base-dev:arm64 beside the machine's own Qt ..."
    dpkg --add-architecture arm64
    if ! { apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends qt6-base-dev:arm64; }; then
        dpkg --remove-architecture arm64 2>/dev/null || true
        echo "Debian's arm64 Qt cannot be installed from this machine's package archive." >&2
        return 1
    fi
}

# The sanitizer and libFuzzer runtime of the clang this release installs (libclang-rt-14-dev on
# Debian 12, libclang-rt-19-dev on 13).
require_clang() {
    require_packages clang
    require_packages "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
}

# What each preset of the test command needs besides the build tools: GoogleTest, the MPFR
# reference (for the tests built for this machine) and the locales the locale tests read.
TEST_PACKAGES=(libgtest-dev libmpfr-dev locales)
BENCHMARK_PACKAGES=(libbenchmark-dev libx11-dev)
# The Qt window's end-to-end tests: on the private X server, on the desktops, heard by Orca, its
# screenshot read back by OCR; and the desktop entry and AppStream data held to their validators.
WINDOW_TEST_PACKAGES=("${HEADLESS_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" "${SCREEN_READER_PACKAGES[@]}"
                      tesseract-ocr tesseract-ocr-deu desktop-file-utils appstream)
# The shipped files held to Debian's rules; what ships, Windows' files too, built twice from the
# last commit and compared.
PACKAGE_TEST_PACKAGES=(lintian devscripts diffoscope-minimal file git g++-mingw-w64-x86-64-posix nsis)

# require_preset <preset>: everything the test command's <preset> builds and runs with, but for
# the arm64 build's Qt, which not every package archive has (require_arm64_qt tells).
require_preset() {
    case "$1" in
    quick)
        require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${TEST_PACKAGES[@]}" ;;
    release)
        require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
            "${WINDOW_TEST_PACKAGES[@]}" "${BENCHMARK_PACKAGES[@]}" "${PACKAGE_TEST_PACKAGES[@]}" ;;
    asan)
        require_packages "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
            "${WINDOW_TEST_PACKAGES[@]}" ;;
    fuzz)
        require_packages "${LINUX_BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
        require_clang ;;
    windows|windows-i686)
        # GoogleTest from its sources (WINDOWS_PACKAGES), built with MinGW; the tests run under
        # Wine in the locales they read.
        require_packages "${TOOL_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" locales
        require_one_of "${SEVEN_ZIP_PACKAGES[@]}"
        require_wine ;;
    web)
        require_packages "${TOOL_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${HEADLESS_PACKAGES[@]}" \
            "${SCREEN_READER_PACKAGES[@]}" locales
        require_one_of "${WEBKIT_DRIVER_PACKAGES[@]}" ;;
    linux-arm64)
        # The window's tests under qemu on the private X server; the arm64 .deb made (cpack finds
        # the programs to ask dpkg-shlibdeps about with `file`), held to lintian and installed
        # into an arm64 Debian made with debootstrap.
        require_packages "${BUILD_PACKAGES[@]}" "${ARM64_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FONT_PACKAGES[@]}" \
            "${HEADLESS_PACKAGES[@]}" lintian file debootstrap
        require_one_of "${QEMU_PACKAGES[@]}" ;;
    *)
        echo "No such preset of the test command: $1" >&2
        exit 2 ;;
    esac
    require_locales de_DE.UTF-8 fr_FR.UTF-8
}
