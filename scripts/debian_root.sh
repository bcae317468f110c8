# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: minimal Debian roots made with debootstrap from this machine's own package archive,
# made once and kept between runs.

# The archive this machine installs <codename> from; nothing where it has none.
archive_of() {
    apt-get indextargets --format '$(CODENAME) $(REPO_URI)' | awk -v c="$1" '$1 == c { print $2; exit }'
}

# The script debootstrap makes <codename> with: its own, or for a release newer than this
# debootstrap knows (the testing release's codename, say) unstable's, which testing follows.
debootstrap_script_of() {
    local scripts=/usr/share/debootstrap/scripts
    if [ -e "$scripts/$1" ]; then echo "$scripts/$1"; else echo "$scripts/sid"; fi
}

# make_root <folder> <codename> [<architecture> <runner> ...]: a minimal Debian <codename> in
# <folder>, installing from this machine's archive, unless a finished one stands there already.
# The root's apt takes the archive's Release files as this machine's apt does: where the
# archive is a snapshot whose files are past their date, the machine has been told to accept
# them, and the root is told the same.
# For another CPU, debootstrap unpacks it here and finishes it with the root's own programs, run
# by <runner> (a command in which that CPU's programs run); told it is in a container, it binds
# the machine's device nodes into the root rather than making them, which a runner's user
# namespace may not.
make_root() {
    local folder=$1 codename=$2 architecture=${3:-}
    shift 2
    [ $# -eq 0 ] || shift
    [ -e "$folder/.korpometer-complete" ] && return 0
    local host archive security script log=$folder.log
    host=$(. /etc/os-release && echo "$VERSION_CODENAME")
    archive=$(archive_of "$host")
    security=$(archive_of "$host-security")
    [ -n "$archive" ] || { echo "this machine's package archive could not be told from apt" >&2; return 1; }
    rm -rf "$folder"
    mkdir -p "$(dirname "$folder")"
    script=$(debootstrap_script_of "$codename")
    echo "Making a Debian $codename ${architecture:+$architecture }root from $archive ..."
    if [ -z "$architecture" ]; then
        debootstrap --variant=minbase "$codename" "$folder" "$archive" "$script" >"$log" 2>&1
    else
        debootstrap --arch="$architecture" --foreign --variant=minbase "$codename" "$folder" "$archive" "$script" >"$log" 2>&1 &&
            "$@" /usr/bin/env container=lxc chroot "$folder" /debootstrap/debootstrap --second-stage >>"$log" 2>&1
    fi || { tail -n 20 "$log" >&2; return 1; }
    {
        echo "deb $archive $codename main"
        echo "deb $archive $codename-updates main"
        [ -z "$security" ] || echo "deb $security $codename-security main"
    } >"$folder/etc/apt/sources.list"
    apt-config dump | grep -E '^Acquire::Check-(Valid-Until|Date) ' >"$folder/etc/apt/apt.conf.d/99korpometer-archive" || true
    cp /etc/resolv.conf "$folder/etc/resolv.conf"
    touch "$folder/.korpometer-complete"
}
