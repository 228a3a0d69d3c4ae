#!/usr/bin/env bash
# Runs one screen test on an X server of its own: tests run side by side never
# share the pointer, the keyboard focus or the active window.
# --taille LxH: the screen's size (1280x1024 unless given).
# --gestionnaire: a window manager (openbox) runs on that server, as on a
# school desktop: title bars, Alt+F4, Alt+Tab, minimised windows.
set -u
taille=1280x1024
gestionnaire=0
while [ $# -gt 0 ]; do
  case "$1" in
    --taille) taille="$2"; shift 2 ;;
    --gestionnaire) gestionnaire=1; shift ;;
    *) break ;;
  esac
done
dossier="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3>"$dossier/ecran" 2>"$dossier/journal" &
serveur=$!
for _ in $(seq 200); do
  grep -q '^[0-9][0-9]*$' "$dossier/ecran" 2>/dev/null && break
  kill -0 "$serveur" 2>/dev/null || break
  sleep 0.05
done
ecran="$(head -n1 "$dossier/ecran" 2>/dev/null)"
if [ -z "$ecran" ]; then
  echo "Xvfb n'a pas démarré:" >&2; cat "$dossier/journal" >&2
  kill "$serveur" 2>/dev/null; rm -rf "$dossier"; exit 1
fi
export DISPLAY=":$ecran"
gest=""
if [ "$gestionnaire" = 1 ]; then
  # Its own settings folder: nothing of the machine's user is read or written.
  XDG_CONFIG_HOME="$dossier" XDG_CACHE_HOME="$dossier" openbox --sm-disable >"$dossier/openbox" 2>&1 &
  gest=$!
  # Ready once it announces itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$gest" 2>/dev/null || break
    sleep 0.05
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "openbox n'a pas démarré:" >&2; cat "$dossier/openbox" >&2
    kill "$gest" "$serveur" 2>/dev/null; rm -rf "$dossier"; exit 1
  fi
fi
"$@"
code=$?
[ -n "$gest" ] && { kill "$gest" 2>/dev/null; wait "$gest" 2>/dev/null; }
kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null
rm -rf "$dossier"
exit "$code"
