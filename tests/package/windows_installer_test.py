# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer as users and administrators run it, silently (/S), under the Wine
session of the build: for the user who runs it by default or with /CurrentUser, for all users with
/AllUsers, both at once, and each uninstalled as "Apps & features" does it (its
QuietUninstallString) or by starting the uninstaller with no mode, leaving nothing behind.
The installer is a 32-bit program: where this machine runs no 32-bit code, the test is skipped.
    windows_installer_test.py <build folder> <64|32>"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from drivers.wine_window import session_display

BUILD = os.path.abspath(sys.argv[1])
BITS = sys.argv[2]
PREFIX = os.path.join(BUILD, "wineprefix")
WINE32 = "/usr/lib/wine/wine"  # the installer's Wine, also in the 64-bit session (WoW64)
KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Korpometer"
FILES = ("korpometer.exe", "LIESMICH.txt", "LICENSE.txt", "Uninstall.exe")
SKIP = 77


def why_not_runnable():
    probe = subprocess.run([os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "runs-32bit.sh")],
                           stdout=subprocess.PIPE, text=True)
    if probe.returncode:
        return probe.stdout.strip()
    if not os.path.exists(WINE32):
        return "32-bit Wine (wine32:i386) is not installed"
    if BITS == "64" and not os.path.isdir(os.path.join(PREFIX, "drive_c", "windows", "syswow64")):
        return "the Wine session's prefix was made without 32-bit Wine"
    return None


def wine(*arguments, check=True):
    environment = dict(os.environ, WINEPREFIX=PREFIX, WINEDEBUG="-all", DISPLAY=session_display(BUILD))
    return subprocess.run([WINE32, *arguments], env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=120, check=check)


def unix_path(windows_path):
    drive, rest = windows_path.split(":", 1)
    assert drive.upper() == "C", windows_path
    return os.path.join(PREFIX, "drive_c", *[part for part in rest.split("\\") if part])


def windows_path(path):
    return "C:\\" + os.path.relpath(path, os.path.join(PREFIX, "drive_c")).replace("/", "\\")


def uninstall_entry(root):
    """The values of the uninstall entry under HKCU or HKLM, as Windows' "Apps & features" reads
    them (the 64-bit view for the 64-bit program); {} where there is none."""
    view = ["/reg:64"] if BITS == "64" else []
    query = wine("reg", "query", rf"{root}\{KEY}", *view, check=False)
    if query.returncode:
        return {}
    values = {}
    for line in query.stdout.decode("utf-8", "replace").splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2] if len(parts) == 3 else ""
    return values


def user_folder(*parts):
    users = [u for u in glob.glob(os.path.join(PREFIX, "drive_c", "users", "*")) if not u.endswith("Public")]
    assert len(users) == 1, users
    return os.path.join(users[0], *parts)


MODES = {
    "HKCU": {"folder": lambda: user_folder("AppData", "Local", "Programs", "Korpometer"),
             "shortcut": lambda: user_folder("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                                             "Korpometer.lnk"),
             "switch": "/CurrentUser"},
    "HKLM": {"folder": lambda: os.path.join(PREFIX, "drive_c", "Program Files", "Korpometer"),
             "shortcut": lambda: os.path.join(PREFIX, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu",
                                              "Programs", "Korpometer.lnk"),
             "switch": "/AllUsers"},
}


class Installer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.packages = tempfile.mkdtemp(prefix="korpometer-installer-")
        subprocess.run(["cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-G", "NSIS",
                        "-B", cls.packages], check=True, stdout=subprocess.DEVNULL)
        cls.installer = glob.glob(os.path.join(cls.packages, "korpometer-*-win*.exe"))[0]
        print(f"{os.path.basename(cls.installer)}: {os.path.getsize(cls.installer)} bytes")

    def setUp(self):
        # Each test starts where nothing of Korpometer is installed, whatever a failed one left.
        for root, mode in MODES.items():
            wine("reg", "delete", rf"{root}\{KEY}", "/f", *(["/reg:64"] if BITS == "64" else []), check=False)
            shutil.rmtree(mode["folder"](), ignore_errors=True)
            if os.path.exists(mode["shortcut"]()):
                os.remove(mode["shortcut"]())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.packages)

    def install(self, *switches):
        wine(self.installer, "/S", *switches)

    def assertInstalled(self, root):
        mode = MODES[root]
        folder = mode["folder"]()
        self.assertEqual(sorted(os.listdir(folder)), sorted(FILES))
        self.assertTrue(os.path.isfile(mode["shortcut"]()))
        entry = uninstall_entry(root)
        self.assertEqual(unix_path(entry["InstallLocation"]), folder)
        self.assertEqual((entry["DisplayName"], entry["DisplayVersion"], entry["Publisher"]),
                         ("Korpometer", os.environ["KORPOMETER_VERSION"], "Korpometer"))
        self.assertEqual(unix_path(entry["DisplayIcon"]), os.path.join(folder, "korpometer.exe"))
        size_kib = sum(os.path.getsize(os.path.join(folder, f)) for f in FILES) // 1024
        self.assertAlmostEqual(int(entry["EstimatedSize"], 16), size_kib, delta=len(FILES))
        self.assertTrue(entry["QuietUninstallString"].endswith(f" /S {mode['switch']}"), entry)
        return entry

    def assertGone(self, root):
        mode = MODES[root]
        for _ in range(300):  # the uninstaller runs on from a copy of itself and returns at once
            if not os.path.exists(mode["folder"]()) and not uninstall_entry(root):
                break
            time.sleep(0.2)
        self.assertFalse(os.path.exists(mode["folder"]()))
        self.assertFalse(os.path.exists(mode["shortcut"]()))
        self.assertEqual(uninstall_entry(root), {})

    def uninstall_as_apps_and_features_does(self, root):
        program, *switches = uninstall_entry(root)["QuietUninstallString"].split('" ')
        wine(program.strip('"'), *" ".join(switches).split())

    def test_the_manifest_asks_no_administrator_rights(self):
        with open(self.installer, "rb") as installer:
            content = installer.read()
        self.assertNotIn(b'level="requireAdministrator"', content)
        self.assertIn(b'level="highestAvailable"', content)

    def test_each_mode_installs_beside_the_other_and_uninstalls_by_itself(self):
        self.install()  # for the user who runs it, also for an administrator
        self.assertInstalled("HKCU")
        self.assertEqual(uninstall_entry("HKLM"), {})

        self.install("/AllUsers")
        self.assertInstalled("HKLM")
        self.assertInstalled("HKCU")

        # Started by hand, without a mode, each uninstaller takes away its own installation.
        wine(os.path.join(MODES["HKLM"]["folder"](), "Uninstall.exe"), "/S")
        self.assertGone("HKLM")
        self.assertInstalled("HKCU")
        wine(os.path.join(MODES["HKCU"]["folder"](), "Uninstall.exe"), "/S")
        self.assertGone("HKCU")

    def test_installing_again_replaces_the_installation_in_its_mode(self):
        self.install("/AllUsers")
        program = os.path.join(MODES["HKLM"]["folder"](), "korpometer.exe")
        os.truncate(program, 0)
        self.install()
        self.assertInstalled("HKLM")
        self.assertGreater(os.path.getsize(program), 0)
        self.assertEqual(uninstall_entry("HKCU"), {})
        self.uninstall_as_apps_and_features_does("HKLM")
        self.assertGone("HKLM")

    def test_installing_into_another_folder_moves_the_installation(self):
        elsewhere = os.path.join(PREFIX, "drive_c", "KorpometerElsewhere")
        self.addCleanup(shutil.rmtree, elsewhere, ignore_errors=True)
        self.install("/CurrentUser", "/D=" + windows_path(elsewhere))  # /D comes last and unquoted
        self.assertEqual(sorted(os.listdir(elsewhere)), sorted(FILES))
        self.install("/CurrentUser", "/D=" + windows_path(MODES["HKCU"]["folder"]()))
        self.assertInstalled("HKCU")
        self.assertFalse(os.path.exists(elsewhere))
        self.uninstall_as_apps_and_features_does("HKCU")
        self.assertGone("HKCU")


if __name__ == "__main__":
    reason = why_not_runnable()
    if reason:
        print(f"skipped: {reason}")
        sys.exit(SKIP)
    unittest.main(argv=sys.argv[:1])
