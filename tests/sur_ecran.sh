#!/usr/bin/env bash
# Runs one screen test on an X server of its own: tests run side by side never
# share the pointer, the keyboard focus or the active window.
# --taille LxH: the screen's size (1280x1024 unless given).
# --gestionnaire [icewm]: a window manager (openbox unless named) runs on
# that server, as on a school desktop: title bars, Alt+F4, Alt+Tab, minimised
# windows; icewm adds a task bar.
# Nothing it started outlives it: the server, the window manager and the test
# end with it however it ends (Ctrl+C, a timeout's SIGKILL, its caller killed).
set -u
# It ends, through its trap, when whoever started it ends (ctest killed):
# the kernel sends it TERM then.
if [ -z "${SUR_ECRAN_PARENT:-}" ]; then
  SUR_ECRAN_PARENT=$PPID exec setpriv --pdeathsig TERM -- "$BASH" "$0" "$@"
fi
[ "$PPID" = "$SUR_ECRAN_PARENT" ] || exit 1
unset SUR_ECRAN_PARENT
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
# Takes the folder away once this script is gone, even by SIGKILL: it reads
# until the pipe only this script writes to closes. What the script starts
# for good is given no end of that pipe (`{garde}>&-`).
exec {garde}> >(read -r; rm -rf "$dossier")
# What the script starts for good gets SIGKILL when the script ends, even by
# SIGKILL; started after the script is gone, it does not run.
lie=(setpriv --pdeathsig KILL -- "$BASH" -c '[ "$PPID" = "$1" ] || exit 1; shift; exec "$@"' lie $$)
# Its own home and settings folders: tests run side by side share no settings,
# and nothing of the machine's user is read or written.
mkdir -p "$dossier/maison" "$dossier/config" "$dossier/cache" "$dossier/donnees" "$dossier/execution"
chmod 700 "$dossier/execution"
export HOME="$dossier/maison" XDG_CONFIG_HOME="$dossier/config" XDG_CACHE_HOME="$dossier/cache" \
       XDG_DATA_HOME="$dossier/donnees" XDG_RUNTIME_DIR="$dossier/execution"
# The test's temporary folders within, gone with it however the test ends.
mkdir -p "$dossier/tmp"
export TMPDIR="$dossier/tmp"
serveur=""
gest=""
essai=""
arreter() {
  [ -n "$gest" ] && { kill "$gest" 2>/dev/null; wait "$gest" 2>/dev/null; }
  [ -n "$serveur" ] && { kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null; }
  gest=""; serveur=""
}
# Interrupted: the test is killed with what it started, then the server and
# the manager.
interrompu() {
  trap '' INT TERM HUP
  [ -n "$essai" ] && { kill -KILL -- -"$essai" 2>/dev/null; wait "$essai" 2>/dev/null; }
  arreter
  rm -rf "$dossier"
  exit $((128 + $1))
}
trap 'interrompu 2' INT
trap 'interrompu 15' TERM
trap 'interrompu 1' HUP
# Starts the server (and the window manager) once; fails when either is not
# answering. Under a loaded machine a server can announce its number and still
# refuse the first client, so the caller tries again on a fresh server.
demarrer() {
  : >"$dossier/ecran"
  "${lie[@]}" Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3>"$dossier/ecran" 2>"$dossier/journal" {garde}>&- &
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
      "${lie[@]}" icewm >"$dossier/journal_gestionnaire" 2>&1 {garde}>&- &
  else
    XDG_CONFIG_HOME="$dossier/config" XDG_CACHE_HOME="$dossier/cache" \
      "${lie[@]}" openbox --sm-disable >"$dossier/journal_gestionnaire" 2>&1 {garde}>&- &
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
# In the background, so that the trap runs as soon as a signal comes; in a
# process group of its own, so that what it started is ended with it.
setsid "${lie[@]}" "$@" {garde}>&- &
essai=$!
wait "$essai"
code=$?
kill -KILL -- -"$essai" 2>/dev/null
essai=""
arreter
rm -rf "$dossier"
exit "$code"
