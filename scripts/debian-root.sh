# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by scripts/in-debian-13 and scripts/in-debian-unstable: runs a command in a fresh
# clone of this repository's HEAD inside a Debian root of the given suite, as a new player of
# that release would. Needs root.
#
#   in_debian_root SUITE NAME KEEP_VARIABLE COMMAND [ARGUMENT...]
#   in_debian_root SUITE NAME KEEP_VARIABLE --make-root   (only makes the cached root)
#
# The root is made with mmdebstrap from Debian's registry. Made once, it is kept untouched in
# /var/cache/morvath (MORVATH_DEBIAN_CACHE), keyed by the suite's Release file and the way it
# is made, and each run works in a fresh copy of it, removed afterwards: a run finds no trace of
# the one before, and a new Release makes a new root. With the variable named by KEEP_VARIABLE
# set (MORVATH_DEBIAN13_ROOT, ...), that folder is used instead and kept (made first if
# missing), with its clone and build folder, to save time while developing. /proc, /sys, /dev
# and /dev/pts are bound into the root and /dev/shm is a tmpfs there; whatever way the run
# ends, every process still running inside the root is stopped and they are all unmounted.
#
# The root shares /proc with the machine: Orca refuses to start beside another Orca of the
# same user, so run no other screen-reader test while one runs in there.
#
# When no root can be made (no registry, no mmdebstrap), it says so and exits with 77, so that
# a caller can count a skip, never take it for a pass.

debian_mirror=http://deb.debian.org/debian

in_debian_root() {
  local suite="$1" name="$2" keep_variable="$3"
  shift 3
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  [ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
  [ "$(id -u)" -eq 0 ] || { echo "$0: needs root (mmdebstrap, mount, chroot)" >&2; exit 2; }
  root_suite="$suite"
  root_name="$name"
  root_options=(--variant=apt "--include=git,ca-certificates,sudo,$(packages_to_preinstall)")
  # unstable's Release is valid a week from its writing; a machine's clock may be past that.
  [ "$suite" = unstable ] && root_options+=(--aptopt='Acquire::Check-Valid-Until "false"')
  if [ "$1" = --make-root ]; then # the cached root alone, made ahead of its first use
    make_cached_root
    exit 0
  fi

  root="${!keep_variable:-}"
  keep_root=yes
  if [ -n "$root" ]; then
    root="$(realpath -m "$root")" # as the processes inside see it
  else
    root="$(mktemp -d "/var/tmp/morvath-$suite.XXXXXX")"
    keep_root=""
  fi
  mounted=()
  # One user of a root at a time: another one's clean-up would stop this one's processes.
  mkdir -p "$root"
  exec {root_lock}<"$root"
  flock -n "$root_lock" || { echo "$0: $root is in use by another run" >&2; exit 2; }
  trap cleanup_root EXIT
  trap 'exit 130' INT TERM HUP

  if [ ! -x "$root/usr/bin/apt-get" ]; then
    if [ -n "$keep_root" ]; then
      make_root "$root"
    else
      copy_cached_root
    fi
  fi
  bind_into_root
  clone_into_root
  echo "== in $name: $*"
  # Waited for in the background: bash runs a signal's trap only once the command in the
  # foreground has ended, and a TERM to this script must stop the command at once.
  env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    TERM="${TERM:-dumb}" CI="${CI:-}" MORVATH_STRICT="${MORVATH_STRICT:-}" DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
    chroot "$root" /bin/bash -c 'cd /root/morvath && exec "$@"' "in-$suite" "$@" </dev/null &
  wait "$!"
}

# What scripts/test and the package test install (scripts/packages.list), made part of the
# cached root: installed once rather than into every copy.
packages_to_preinstall() {
  local testing
  mapfile -t testing < <("$here/scripts/setup-deps" --purposes)
  "$here/scripts/setup-deps" --list "$root_suite" "${testing[@]}" package | paste -sd,
}

skip_root() {
  echo "SKIPPED in $root_name: $*" >&2
  exit 77
}

make_root() { # into the given folder
  if ! command -v mmdebstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq mmdebstrap </dev/null >/dev/null 2>&1 \
      || skip_root "mmdebstrap is not installed and cannot be (is Debian's registry reachable?)"
  fi
  echo "== making a $root_name root in $1"
  if ! mmdebstrap --quiet "${root_options[@]}" "$root_suite" "$1" </dev/null; then
    skip_root "mmdebstrap could not make a $root_name root (is Debian's registry reachable?)"
  fi
}

# The suite's Release file and the way the root is made, as one hash.
root_key() {
  local release key
  release="$(mktemp)"
  # apt's own downloader: apt is on every Debian machine, python or curl need not be.
  if ! /usr/lib/apt/apt-helper download-file "$debian_mirror/dists/$root_suite/InRelease" "$release" >/dev/null; then
    rm -f "$release"
    return 1
  fi
  key="$( (cat "$release" && printf '%s\n' "${root_options[@]}") | sha256sum | cut -c1-16)"
  rm -f "$release"
  echo "$key"
}

# The cached root of this suite and key, made first if missing; its folder in $cached. Roots
# of another kind (root_kind: autopkgtest's) are cached beside these under their own name.
make_cached_root() {
  local cache="${MORVATH_DEBIAN_CACHE:-/var/cache/morvath}" key name="${root_kind:-debian}-$root_suite"
  key="$(root_key)" || skip_root "its Release file cannot be read (is Debian's registry reachable?)"
  cached="$cache/$name-$key"
  mkdir -p "$cache"
  (
    flock 9 # one maker at a time; the others wait and copy
    if [ ! -x "$cached/usr/bin/apt-get" ]; then
      rm -rf --one-file-system "$cache/$name-"* # older Releases'
      make_root "$cached.new"
      mv "$cached.new" "$cached"
    fi
  ) 9>"$cache/$name.lock"
}

copy_cached_root() { # into $root
  make_cached_root
  echo "== copying the $root_name root $cached"
  cp -a "$cached/." "$root/"
}

bind_into_root() {
  # The root a mount point of its own, kept out of the host's mount events: tests inside make
  # private mount namespaces (unshare --propagation private), which needs "/" to be a mount.
  bind "$root" /
  mount --make-private "$root"
  bind /proc /proc
  bind /sys /sys
  bind /dev /dev
  bind /dev/pts /dev/pts
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mounted+=("$root/dev/shm")
  # What a booted system's tmpfiles make: mutter and KWin start XWayland only where it exists.
  install -d -m 1777 "$root/tmp/.X11-unix"
}

bind() { # source, then the folder inside the root
  mount --bind "$1" "$root${2%/}"
  mounted+=("$root${2%/}")
}

# HEAD of this repository, as a fresh clone has it.
clone_into_root() {
  local clone="$root/root/morvath"
  if [ -d "$clone/.git" ]; then
    git -C "$clone" fetch -q "$here" HEAD
    git -C "$clone" checkout -q --detach FETCH_HEAD
  else
    git clone -q --no-hardlinks "$here" "$clone"
    git -C "$clone" checkout -q --detach "$(git -C "$here" rev-parse HEAD)"
  fi
}

# Every process whose root folder is the Debian root, by its id.
processes_inside() {
  local link pid
  for link in /proc/[0-9]*/root; do
    pid="${link#/proc/}"
    pid="${pid%/root}"
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && echo "$pid"
  done
  return 0
}

cleanup_root() {
  local pids signal i
  for signal in TERM KILL; do
    pids="$(processes_inside)"
    [ -z "$pids" ] && break
    # shellcheck disable=SC2086 # one id a word
    kill -s "$signal" $pids 2>/dev/null || true
    local deadline=$((SECONDS + 5))
    while [ -n "$(processes_inside)" ] && [ "$SECONDS" -lt "$deadline" ]; do
      sleep 0.1
    done
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  if [ -z "$keep_root" ] && ! findmnt -rn -o TARGET | grep -q "^$root\(/\|\$\)"; then
    rm -rf --one-file-system "$root"
  fi
}
