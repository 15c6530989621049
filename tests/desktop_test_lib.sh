# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by the tests against real desktop parts (sourced, not run): the packages they need,
# a private X display, and a short wait that is not a blind sleep.

# The game starts in the desktop's language: these tests read and hear it in English, whatever
# the machine's locale.
export LANGUAGE=en

# Installs the packages through the set-up script when they are missing; exits 77 (CTest's
# skip) with a clear message when they cannot be installed.
need_packages() { # setup-deps, what they are for, packages...
  local setup_deps="$1" purpose="$2"
  shift 2
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  "$setup_deps" "$@" >/dev/null 2>&1 || true
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      echo "SKIP: $purpose cannot be installed here ($*)"
      exit 77
    fi
  done
}

# Starts Xvfb on a free display, exports DISPLAY and adds its process id to the array pids.
start_xvfb() { # log file
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$1" 2>&1 &
  pids+=($!)
  local number
  read -r -t 20 number <&"$display_fd" || fail "Xvfb did not start"
  export DISPLAY=":$number"
}

# A tenth of a second, between two looks at something the test waits for.
tick() { read -r -t 0.1 <> <(:) || true; }
