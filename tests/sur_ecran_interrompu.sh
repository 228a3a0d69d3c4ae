#!/usr/bin/env bash
# sur_ecran.sh killed while its test waits, by TERM (its trap runs) and by
# KILL (nothing of it runs): its server, its window manager, the test and the
# program the test started all end, and its folder goes.
set -u
ici="$(cd "$(dirname "$0")" && pwd)"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
echec=0
for signal in TERM KILL; do
  notes="$travail/notes_$signal"
  # The test: a program started as the tests start theirs (ending with the
  # test), then its pids and temporary folder written down, then a wait.
  "$ici/sur_ecran.sh" --gestionnaire sh -c \
    'setpriv --pdeathsig KILL sleep 600 & echo "$$ $! $TMPDIR" >"$0.part"; mv "$0.part" "$0"; wait' "$notes" &
  script=$!
  until [ -s "$notes" ]; do
    kill -0 "$script" 2>/dev/null || { echo "sur_ecran.sh a fini avant l'essai"; exit 1; }
    sleep 0.1
  done
  read -r essai programme tmp <"$notes"
  pids="$(pgrep -P "$script" | tr '\n' ' ') $essai $programme"
  kill -"$signal" "$script"
  wait "$script" 2>/dev/null
  for _ in $(seq 300); do
    restants=""
    for p in $pids; do kill -0 "$p" 2>/dev/null && restants="$restants $p"; done
    [ -z "$restants" ] && [ ! -e "${tmp%/tmp}" ] && break
    sleep 0.1
  done
  if [ -n "$restants" ]; then
    echo "$signal: restent$restants:"; ps -o pid,cmd -p "$(echo $restants | tr ' ' ,)"; echec=1
    kill -KILL $restants 2>/dev/null
  fi
  [ -e "${tmp%/tmp}" ] && { echo "$signal: dossier resté ${tmp%/tmp}"; echec=1; rm -rf "${tmp%/tmp}"; }
done
exit "$echec"
