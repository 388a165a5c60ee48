#!/usr/bin/env bash
# Checks a built package on a fresh Debian 12: a minimal chroot made with
# debootstrap from Debian's mirror, where the package is installed with
# apt-get (pulling its dependencies), tarnwick-run runs a script under Xvfb,
# tarnwick-pkg packs and checks a script folder,
# and apt-get remove must leave nothing of Tarnwick in the system folders.
#   scripts/fresh-install-check.sh build-package/tarnwick_*.deb [WORK_DIR]
# Needs root and debootstrap. WORK_DIR (default /var/tmp/tarnwick-fresh) keeps
# the pristine base system between runs; each check runs in a copy of it.
set -euo pipefail
deb=$(readlink -f "$1")
work=${2:-/var/tmp/tarnwick-fresh}
mirror=http://deb.debian.org/debian

if [ ! -f "$work/base/etc/debian_version" ]; then
    mkdir -p "$work"
    debootstrap --variant=minbase bookworm "$work/base" "$mirror"
fi
chroot_dir="$work/check"
cleanup() {
    umount "$chroot_dir/dev/shm" 2>/dev/null || true
    umount "$chroot_dir/proc" 2>/dev/null || true
    rm -rf "$chroot_dir"
}
trap cleanup EXIT
cleanup
cp -a "$work/base" "$chroot_dir"
mount -t proc proc "$chroot_dir/proc"
mkdir -p "$chroot_dir/dev/shm"
mount -t tmpfs tmpfs "$chroot_dir/dev/shm"
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
cp "$deb" "$chroot_dir/tmp/"
in_chroot() { chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive HOME=/root "$@"; }
system_files() { in_chroot find /usr /etc /opt -xdev \( -type f -o -type l \) | sort; }

in_chroot apt-get update -q
before=$(system_files)
in_chroot apt-get install -y -q "/tmp/$(basename "$deb")"
echo "fresh: installed; the package brought $(comm -13 <(echo "$before") <(system_files) | wc -l) files"
owned=$(in_chroot dpkg -L tarnwick)

# The check's own tools come after the package, so that the package alone
# had to pull what it needs.
in_chroot apt-get install -y -q --no-install-recommends xvfb xauth
cat > "$chroot_dir/tmp/check.lua" <<'LUA'
mouseMove(40, 30)
local x, y = getMousePos()
print(string.format("pointer at %d,%d", x, y))
LUA
in_chroot sh -c 'Xvfb :7 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & echo $! > /tmp/xvfb.pid
    for i in $(seq 100); do [ -e /tmp/.X11-unix/X7 ] && break; sleep 0.1; done
    status=0
    DISPLAY=:7 tarnwick-run /tmp/check.lua > /tmp/run.out 2> /tmp/run.err || status=$?
    kill $(cat /tmp/xvfb.pid)
    exit $status' || { echo "fresh: tarnwick-run failed:"; cat "$chroot_dir/tmp/run.err"; exit 1; }
grep -qx "pointer at 40,30" "$chroot_dir/tmp/run.out" || { echo "fresh: unexpected output:"; cat "$chroot_dir/tmp/run.out"; exit 1; }
in_chroot tarnwick --help > /dev/null
if in_chroot sh -c 'command -v tarnwick-pkg' > /dev/null; then
    mkdir -p "$chroot_dir/tmp/demo"
    cp "$chroot_dir/tmp/check.lua" "$chroot_dir/tmp/demo/default"
    in_chroot tarnwick-pkg export /tmp/demo /tmp/demo.wvh
    in_chroot tarnwick-pkg list /tmp/demo.wvh | grep -q "checksum: matches" \
        || { echo "fresh: tarnwick-pkg made a package it cannot check"; exit 1; }
    echo "fresh: tarnwick-pkg exported and listed a package"
fi
echo "fresh: tarnwick-run moved the pointer on Xvfb: $(cat "$chroot_dir/tmp/run.out")"

in_chroot apt-get remove -y -q tarnwick
left=""
while read -r path; do
    [ -e "$chroot_dir$path" ] && [ ! -d "$chroot_dir$path" ] && left+="$path"$'\n'
done <<< "$owned"
left+=$(in_chroot find /usr /etc /opt -xdev -iname '*tarnwick*')
if [ -n "$(echo "$left" | tr -d '[:space:]')" ]; then
    echo "fresh: left behind after apt-get remove:"
    echo "$left"
    exit 1
fi
echo "fresh: apt-get remove left nothing of Tarnwick in /usr, /etc or /opt"
