#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it; arguments
# go to the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/setup.sh"
varist_install_packages
varist_build
exec "$here/build/varistel" "$@"
