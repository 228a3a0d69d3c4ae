#!/usr/bin/env bash
# Runs one screen test on an X server of its own: tests run side by side never
# share the pointer, the keyboard focus or the active window.
# --taille LxH: the screen's size (1280x1024 unless given).
set -u
taille=1280x1024
if [ "${1:-}" = --taille ]; then taille="$2"; shift 2; fi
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
DISPLAY=":$ecran" "$@"
code=$?
kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null
rm -rf "$dossier"
exit "$code"
