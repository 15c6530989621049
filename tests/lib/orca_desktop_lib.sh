# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Morvath developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the screen-reader tests: a private desktop (Xvfb, a session bus, the
# accessibility bus switched on), speech into ALSA's null device, and Orca writing what it
# says into $scratch/orca.log; fail shows what Orca said. Everything is stopped by its own
# process id when the test ends. Then key sends keys and waits to hear what Orca must say.
source "$(dirname "${BASH_SOURCE[0]}")/desktop_test_lib.sh"
# shellcheck disable=SC2154 # the test that sources this sets setup_deps
need_packages "$setup_deps" "Orca and its speech packages" orca

make_scratch
on_failure() {
  [ -n "${ORCA_TEST_KEEP:-}" ] && rm -rf "$ORCA_TEST_KEEP" && cp -r "$scratch" "$ORCA_TEST_KEEP"
  echo "--- what Orca said:"
  grep -a 'SPEECH OUTPUT' "$scratch/orca.log" 2>/dev/null
}

private_home
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$scratch/orca-settings"
unset WAYLAND_DISPLAY

start_xvfb "$scratch/xvfb.log"

# A session bus and an accessibility bus of our own, with accessibility switched on.
start_session_bus
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$scratch/atspi.log" 2>&1 &
atspi=$!
started "$atspi"
switch_accessibility_on() {
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null 2>&1
}
wait_until 10 switch_accessibility_on || true # the log shows it where Orca then stays silent

# Speech with no sound card: espeak-ng into ALSA's null device.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cp -r /etc/speech-dispatcher/. "$XDG_CONFIG_HOME/speech-dispatcher/"
sed -i -e '/^ *AudioOutputMethod/d' -e '/^ *AudioALSADevice/d' -e '/^ *DefaultModule/d' \
  "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\nDefaultModule espeak-ng\n' \
  >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# Orca, writing every utterance to its debug file a line at a time.
sed 's/open(args.debug_file, .w.)/open(args.debug_file, "w", buffering=1)/' /usr/bin/orca >"$scratch/orca"
: >"$scratch/orca.log"
/usr/bin/python3 "$scratch/orca" --debug-file="$scratch/orca.log" -u "$scratch/orca-settings" >"$scratch/orca.out" 2>&1 &
started $!

said() { grep -a 'SPEECH OUTPUT' "$scratch/orca.log" | tail -n +"$((mark + 1))"; }
mark=0

# Whether Orca has said the text since the last key; "A|B" is either (Orca 43 says "Story push
# button.", Orca 48 "Story button.").
has_said() {
  local texts text
  IFS='|' read -ra texts <<<"$1"
  for text in "${texts[@]}"; do
    said | grep -qF -- "$text" && return 0
  done
  return 1
}
# Waits until Orca has said the text since the last key, for up to 20 seconds.
hear() {
  wait_until 20 has_said "$1" || fail "Orca did not say '$1' after $2"
}
# Waits until Orca has said nothing new for half a second (for up to ten seconds), so that what
# it still says about the last step is not taken for what it says about the next key.
settle() {
  local last=-1 quiet=0
  wait_until 10 orca_is_quiet || true
}
# One look for settle: true after five looks in a row, a tenth of a second apart, with
# nothing new said.
orca_is_quiet() {
  local count
  count="$(grep -ac 'SPEECH OUTPUT' "$scratch/orca.log")"
  if [ "$count" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0 last="$count"; fi
  [ "$quiet" -ge 5 ]
}
# Whether Orca said the first text before the second since the last key (a screen's name before
# its news, say).
in_order() {
  local first second
  first="$(said | grep -nF -- "$1" | head -n 1 | cut -d: -f1)"
  second="$(said | grep -nF -- "$2" | head -n 1 | cut -d: -f1)"
  [ -n "$first" ] && [ -n "$second" ] && [ "$first" -lt "$second" ] || fail "Orca did not say '$1' before '$2'"
}
key() { # the keys, then what Orca must say about them
  settle
  mark="$(grep -ac 'SPEECH OUTPUT' "$scratch/orca.log")"
  xdotool key --clearmodifiers "$1"
  shift
  local heard
  for heard in "$@"; do hear "$heard" "the key"; done
}

# A modifier held, then a key, as a hand presses them. Qt holds each key back until Orca has
# looked at it; xdotool's own chord comes faster than that, and Qt's menu bar then takes the
# late Alt for a lone Alt press and closes the menu the key has just opened.
chord() {
  settle
  mark="$(grep -ac 'SPEECH OUTPUT' "$scratch/orca.log")"
  xdotool keydown --clearmodifiers "$1" sleep 0.15 key "$2" keyup "$1"
  shift 2
  local heard
  for heard in "$@"; do hear "$heard" "the key"; done
}

wait_until 20 grep -aq 'SPEECH OUTPUT' "$scratch/orca.log" || fail "Orca did not start speaking"
