#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Types keys into mutter as if on its own keyboard, through its remote-desktop D-Bus API on
# the session bus. Reads lines of "KEYSYM 1" (press) or "KEYSYM 0" (release), keysyms as
# numbers, and answers each line with "ok" once mutter has taken the event. The session lives
# as long as this program: mutter closes it when its caller leaves the bus.
import sys

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, parameters=None):
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, parameters,
                         None, Gio.DBusCallFlags.NONE, 60000, None)


session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
               "CreateSession").unpack()[0]
call(session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")


def press(keysym, pressed):
    call(session, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeysym",
         GLib.Variant("(ub)", (keysym, pressed)))


# The first event of a new session never arrives: a Shift tap takes its place.
press(0xffe1, True)
press(0xffe1, False)
print("ok", flush=True)
for line in sys.stdin:
    keysym, pressed = line.split()
    press(int(keysym, 0), pressed == "1")
    print("ok", flush=True)
call(session, "org.gnome.Mutter.RemoteDesktop.Session", "Stop")
