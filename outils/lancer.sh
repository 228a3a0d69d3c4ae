#!/usr/bin/env bash
# Installs, builds, then starts the reading workshop on the demo data.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$racine/outils/construire.sh"
exec "$racine/build/appli/Sorbel" "$@"
