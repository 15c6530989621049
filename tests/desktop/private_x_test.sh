#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a Qt test on X11 (xcb) in a private Xvfb, with no window manager, in the environment
# CTest gives it (a desktop's name, say). Skipped (status 77) where Xvfb is not installed.
# Usage: private_x_test.sh SETUP_DEPS TEST [ARGUMENTS...]
set -uo pipefail
setup_deps="$1"
shift
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
need_packages "$setup_deps" "Xvfb" x

make_scratch
on_failure() { show_files "$scratch/xvfb.log"; }
export XDG_RUNTIME_DIR="$scratch/run"
install -d -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
start_xvfb "$scratch/xvfb.log"
QT_QPA_PLATFORM=xcb "$@"
