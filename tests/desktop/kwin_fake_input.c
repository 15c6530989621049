// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Types keys into KWin as if on its own keyboard, through KWin's fake-input protocol: each
// argument is an evdev key code and 1 (press) or 0 (release), as in "56:1 33:1 33:0 56:0"
// for Alt+F. KWin must run with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. Built by the desktop test
// itself, with the protocol code wayland-scanner makes from plasma-wayland-protocols.
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake_input;

static void announced(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void withdrawn(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {announced, withdrawn};

int main(int argc, char *argv[])
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwin_fake_input: the compositor offers no org_kde_kwin_fake_input 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Morvath tests", "to type a player's keys");
    for (int i = 1; i < argc; ++i) {
        unsigned code = 0;
        unsigned pressed = 0;
        if (sscanf(argv[i], "%u:%u", &code, &pressed) != 2 || pressed > 1) {
            fprintf(stderr, "kwin_fake_input: '%s' is not CODE:1 or CODE:0\n", argv[i]);
            return 2;
        }
        org_kde_kwin_fake_input_keyboard_key(fake_input, code, pressed);
    }
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
