#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command in which arm64 programs run as this machine's own do: qemu takes them through
binfmt_misc, as Debian's qemu-user-static registers it, but registered in a user namespace of the
command's own, so the machine's kernel is told nothing and the registration ends with the command.
Every user and group id of the machine stands for itself there, so a Debian root made inside owns
its files as on any machine. The command has mounts and processes of its own too: whatever way it
ends, its mounts go and everything it started is stopped.

    arm64_namespace.py <command> [<argument> ...]

Needs root, a kernel that gives each user namespace a binfmt_misc of its own (Linux 6.7 and
later) and qemu-user-static; exits 77 (skipped), saying why, where it cannot."""

import ctypes
import os
import subprocess
import sys

REGISTRATION = "/usr/lib/binfmt.d/qemu-aarch64.conf"
BINFMT_MISC = "/proc/sys/fs/binfmt_misc"
CLONE_NEWUSER = 0x10000000


def skip(why):
    print(f"skipped: {why}")
    sys.exit(77)


def inside(command):
    """In the command's own mounts and processes: qemu registered for arm64, then the command."""
    with open(REGISTRATION) as registration:
        line = registration.read().strip()
    if subprocess.run(["mount", "-t", "binfmt_misc", "binfmt_misc", BINFMT_MISC]).returncode != 0:
        skip("this kernel gives a user namespace no binfmt_misc of its own (Linux 6.7 and later do)")
    with open(os.path.join(BINFMT_MISC, "register"), "w") as register:
        register.write(line)
    os.execvp(command[0], command)


def outside(command):
    """A child in a user namespace of its own, its ids mapped here; it goes on in new mounts and processes."""
    if os.geteuid() != 0:
        skip("mapping every id into a user namespace needs root")
    if not os.path.exists(REGISTRATION):
        skip(f"qemu-user-static's registration for arm64 ({REGISTRATION}) is not installed")
    libc = ctypes.CDLL(None, use_errno=True)
    unshared_read, unshared_write = os.pipe()
    mapped_read, mapped_write = os.pipe()
    child = os.fork()
    if child == 0:
        os.close(unshared_read)
        os.close(mapped_write)
        if libc.unshare(CLONE_NEWUSER) != 0:
            # A chrooted process, for one, may make none.
            print(f"skipped: this process may make no user namespace ({os.strerror(ctypes.get_errno())})")
            os._exit(77)
        os.write(unshared_write, b"1")
        if os.read(mapped_read, 1) != b"1":
            os._exit(1)
        os.execvp("unshare", ["unshare", "--mount", "--propagation", "private", "--pid", "--fork", "--kill-child",
                              sys.executable, __file__, "--inside", *command])
    os.close(unshared_write)
    os.close(mapped_read)
    if os.read(unshared_read, 1) == b"1":
        # Only a process outside the namespace may map it, and root may map every id to itself.
        for name in ("uid_map", "gid_map"):
            with open(f"/proc/{child}/{name}", "w") as map_file:
                map_file.write("0 0 4294967295\n")
        os.write(mapped_write, b"1")
    os.close(mapped_write)
    _, status = os.waitpid(child, 0)
    sys.exit(os.waitstatus_to_exitcode(status))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--inside"]:
        inside(sys.argv[2:])
    else:
        outside(sys.argv[1:])
