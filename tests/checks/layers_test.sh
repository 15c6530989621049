#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The layers keep to their order: the game state includes nothing of the runtime, the screens
# or the start and nothing of Qt beyond Core; the runtime includes nothing of the screens or
# the start; the screens nothing of the start.
set -u
src="$1"
status=0
forbid() { # folder, pattern, what the folder may not use
  local hits
  hits=$(grep -rnE "^#include [<\"]($2)" "$src/$1" 2>/dev/null)
  if [ -n "$hits" ]; then
    printf '%s includes %s:\n%s\n' "$1" "$3" "$hits"
    status=1
  fi
}
forbid state 'runtime/|screens/|app/|Qt(Gui|Widgets)/|QWidget|QApplication|QGuiApplication' 'a layer above it'
forbid runtime 'screens/|app/' 'a layer above it'
forbid screens 'app/' 'the start'
[ $status -eq 0 ] && echo "layers in order"
exit $status
