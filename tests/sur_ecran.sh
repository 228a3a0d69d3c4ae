#!/usr/bin/env bash
# Runs one screen test on an X server of its own: tests run side by side never
# share the pointer, the keyboard focus or the active window.
# --taille LxH: the screen's size (1280x1024 unless given).
# --gestionnaire [icewm]: a window manager (openbox unless named) runs on
# that server, as on a school desktop: title bars, Alt+F4, Alt+Tab, minimised
# windows; icewm adds a task bar.
set -u
taille=1280x1024
gestionnaire=0
nom_gestionnaire=openbox
while [ $# -gt 0 ]; do
  case "$1" in
    --taille) taille="$2"; shift 2 ;;
    --gestionnaire)
      gestionnaire=1; shift
      case "${1:-}" in openbox|icewm) nom_gestionnaire="$1"; shift ;; esac ;;
    *) break ;;
  esac
done
dossier="$(mktemp -d)"
# Its own home and settings folders: tests run side by side share no settings,
# and nothing of the machine's user is read or written.
mkdir -p "$dossier/maison" "$dossier/config" "$dossier/cache" "$dossier/donnees" "$dossier/execution"
chmod 700 "$dossier/execution"
export HOME="$dossier/maison" XDG_CONFIG_HOME="$dossier/config" XDG_CACHE_HOME="$dossier/cache" \
       XDG_DATA_HOME="$dossier/donnees" XDG_RUNTIME_DIR="$dossier/execution"
serveur=""
gest=""
arreter() {
  [ -n "$gest" ] && { kill "$gest" 2>/dev/null; wait "$gest" 2>/dev/null; }
  [ -n "$serveur" ] && { kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null; }
  gest=""; serveur=""
}
# Starts the server (and the window manager) once; fails when either is not
# answering. Under a loaded machine a server can announce its number and still
# refuse the first client, so the caller tries again on a fresh server.
demarrer() {
  : >"$dossier/ecran"
  Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3>"$dossier/ecran" 2>"$dossier/journal" &
  serveur=$!
  for _ in $(seq 200); do
    grep -q '^[0-9][0-9]*$' "$dossier/ecran" 2>/dev/null && break
    kill -0 "$serveur" 2>/dev/null || break
    sleep 0.05
  done
  local ecran
  ecran="$(head -n1 "$dossier/ecran" 2>/dev/null)"
  if [ -z "$ecran" ]; then
    echo "Xvfb n'a pas démarré:" >"$dossier/raison"; cat "$dossier/journal" >>"$dossier/raison"
    return 1
  fi
  export DISPLAY=":$ecran"
  # Answering clients before anything is started on it.
  for _ in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.05
  done
  if ! xprop -root >/dev/null 2>&1; then
    echo "Xvfb ne répond pas sur $DISPLAY:" >"$dossier/raison"; cat "$dossier/journal" >>"$dossier/raison"
    return 1
  fi
  [ "$gestionnaire" = 1 ] || return 0
  # Its own settings folders: nothing of the machine's user is read or written.
  mkdir -p "$dossier/config" "$dossier/cache"
  if [ "$nom_gestionnaire" = icewm ]; then
    mkdir -p "$dossier/icewm"
    HOME="$dossier" ICEWM_PRIVCFG="$dossier/icewm" XDG_CONFIG_HOME="$dossier/config" XDG_CACHE_HOME="$dossier/cache" \
      icewm >"$dossier/journal_gestionnaire" 2>&1 &
  else
    XDG_CONFIG_HOME="$dossier/config" XDG_CACHE_HOME="$dossier/cache" openbox --sm-disable >"$dossier/journal_gestionnaire" 2>&1 &
  fi
  gest=$!
  # Ready once it announces itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$gest" 2>/dev/null || break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
  echo "$nom_gestionnaire n'a pas démarré:" >"$dossier/raison"; cat "$dossier/journal_gestionnaire" >>"$dossier/raison"
  return 1
}
pret=0
for _ in 1 2 3; do
  if demarrer; then pret=1; break; fi
  arreter
done
if [ "$pret" != 1 ]; then
  cat "$dossier/raison" >&2
  rm -rf "$dossier"; exit 1
fi
"$@"
code=$?
arreter
rm -rf "$dossier"
exit "$code"
