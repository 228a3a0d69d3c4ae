#!/usr/bin/env bash
# Installs, builds, then runs every test (screens under a virtual X server).
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$racine/outils/construire.sh"
cd "$racine/build"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout 600 -j "$(nproc)"
