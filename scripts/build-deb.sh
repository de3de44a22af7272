#!/usr/bin/env bash
# Builds the Debian package of the game: build/release/deb/karvo_<version>-1_<arch>.deb, installable
# with `sudo apt install ./build/release/deb/karvo_*.deb`. Installs what is missing, builds the
# release preset, then packages it with CPack (its settings: packaging/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release
cmake --build --preset release --target package
ls -1 "$PWD"/build/release/deb/karvo_*.deb
