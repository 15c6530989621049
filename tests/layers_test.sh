#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The layers keep to their order: the game state includes nothing of the runtime or the
# screens and nothing of Qt beyond Core; the runtime includes nothing of the screens.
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
forbid state 'runtime/|screens/|Qt(Gui|Widgets)/|QWidget|QApplication|QGuiApplication' 'a layer above it'
forbid runtime 'screens/' 'the screens'
[ $status -eq 0 ] && echo "layers in order"
exit $status
