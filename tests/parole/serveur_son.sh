#!/usr/bin/env bash
# A PulseAudio server of the tests' own, with a null sink, so that one test speaks
# through the real sound card path on a machine without sound.
#   serveur_son.sh demarrer <dossier>    starts it; its socket is <dossier>/socket
#   serveur_son.sh arreter <dossier>     stops it and removes the folder
set -euo pipefail
action=${1:?action}
dossier=${2:?dossier}

arreter() {
  if [ -f "$dossier/pid" ]; then
    pid=$(cat "$dossier/pid")
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
  fi
  rm -rf "$dossier"
}

case "$action" in
  demarrer)
    arreter
    mkdir -p "$dossier/home"
    # Everything inside the folder: no user's session, settings or cards are touched.
    # (-n: no default script; as root the server warns but runs.)
    HOME="$dossier/home" XDG_RUNTIME_DIR="$dossier" XDG_CONFIG_HOME="$dossier/home" \
    DBUS_SESSION_BUS_ADDRESS=disabled: \
      setsid pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
        --load="module-null-sink sink_name=muet" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dossier/socket" \
        </dev/null >"$dossier/pulseaudio.log" 2>&1 &
    echo $! >"$dossier/pid"
    for _ in $(seq 100); do
      if PULSE_SERVER="unix:$dossier/socket" pactl info >/dev/null 2>&1; then
        exit 0
      fi
      sleep 0.1
    done
    echo "Le serveur PulseAudio de test n'a pas démarré :" >&2
    cat "$dossier/pulseaudio.log" >&2
    arreter
    exit 1
    ;;
  arreter)
    arreter
    ;;
  *)
    echo "usage: $0 demarrer|arreter <dossier>" >&2
    exit 2
    ;;
esac
