#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The icon as GNOME reads it: GdkPixbuf takes the file's type from its first bytes (GLib's
# content sniffing sees 256 of them), not from its name, so the <svg element must come
# before any long comment; a file sniffed as plain XML is refused and the dash shows a blank
# tile. Asks GLib for the type and GdkPixbuf for the icon at the dash's size. Skipped
# (status 77) where those are not installed. Usage: icon_test.sh ICON SETUP_DEPS
set -euo pipefail
icon="$1"
source "$(dirname "$0")/../lib/desktop_test_lib.sh"
need_packages "$2" "GLib's and GdkPixbuf's Python bindings and the SVG loader" icon
# Debian's own Python, which the bindings belong to, whatever else is first on the PATH.
/usr/bin/python3 - "$icon" <<'PYTHON'
import sys
import gi
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, Gio

path = sys.argv[1]
with open(path, "rb") as icon:
    start = icon.read(4096)  # as much as GdkPixbuf reads to choose its loader
kind, uncertain = Gio.content_type_guess(None, start)
if kind != "image/svg+xml" or uncertain:
    sys.exit(f"FAIL: GLib takes the icon for {kind}{' (uncertain)' if uncertain else ''}, not image/svg+xml")
try:
    pixbuf = GdkPixbuf.Pixbuf.new_from_file_at_size(path, 48, 48)
except Exception as error:
    sys.exit(f"FAIL: GdkPixbuf cannot load the icon: {error}")
if (pixbuf.get_width(), pixbuf.get_height()) != (48, 48):
    sys.exit(f"FAIL: GdkPixbuf drew the icon {pixbuf.get_width()}x{pixbuf.get_height()}, not 48x48")
print("the icon loads through GdkPixbuf as image/svg+xml")
PYTHON
