# SPDX-License-Identifier: GPL-3.0-or-later
"""The AT-SPI bus the tests' programs tell screen readers on: the Qt window, and the web page in a
Chromium window. Needs at-spi2-core."""

import os
import subprocess
import tempfile


class AccessibilityBus:
    """The AT-SPI bus for the programs a process starts. pyatspi connects to it once per process,
    so one bus serves every program that process starts. The bus's socket lives in a runtime
    folder of its own, so sessions running side by side do not meet."""

    def __enter__(self):
        self.runtime = tempfile.TemporaryDirectory(prefix="korpometer-runtime-")
        os.chmod(self.runtime.name, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = self.runtime.name
        self.process = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()
        self.runtime.cleanup()
