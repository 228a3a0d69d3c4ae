#!/usr/bin/env bash
# Installs, builds, then runs every test (screens under a virtual X server); then
# builds the suite again with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there, any report of theirs failing the test.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$racine/outils/construire.sh"
cd "$racine/build"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout 600 -j "$(nproc)"

"$racine/outils/construire.sh" --sanitiseurs
cd "$racine/build-asan"
source "$racine/outils/sanitiseurs.env"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout 900 -j "$(nproc)"
