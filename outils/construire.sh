#!/usr/bin/env bash
# Installs what is missing, then configures and builds the suite into build/appli/.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$racine/outils/installer-dependances.sh"
# ccache keeps rebuilds short; paths are taken relative to the checkout so that
# several checkouts of the project share one cache.
export CCACHE_BASEDIR="$racine" CCACHE_NOHASHDIR=true
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
# CMake 3.25 with Ninja does not rescan for moc when a source list grows: a new
# Q_OBJECT class would be left out of an incremental build. The rescan is quick.
find "$racine/build" -path '*_autogen/timestamp' -delete
cmake --build "$racine/build" -j "$(nproc)"
