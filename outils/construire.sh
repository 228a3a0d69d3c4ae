#!/usr/bin/env bash
# Installs what is missing, then configures and builds the suite into build/appli/.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$racine/outils/installer-dependances.sh"
# ccache keeps rebuilds short; paths are taken relative to the checkout so that
# several checkouts of the project share one cache.
export CCACHE_BASEDIR="$racine" CCACHE_NOHASHDIR=true
# --sanitiseurs: the same suite in build-asan/, with AddressSanitizer and
# UndefinedBehaviorSanitizer, every report fatal.
dossier="$racine/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == --sanitiseurs ]]; then
  dossier="$racine/build-asan"
  options=(-DCMAKE_BUILD_TYPE=Debug
    "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
  # The build runs test programs to list their tests.
  source "$racine/outils/sanitiseurs.env"
fi
cmake -S "$racine" -B "$dossier" -G Ninja "${options[@]}" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
# CMake 3.25 with Ninja does not rescan for moc when a source list grows: a new
# Q_OBJECT class would be left out of an incremental build. The rescan is quick.
find "$dossier" -path '*_autogen/timestamp' -delete
cmake --build "$dossier" -j "$(nproc)"
