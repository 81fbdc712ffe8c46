#!/bin/sh
# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Usage: install_into.sh BUILD_DIR ROOT
# Installs afresh under ROOT/usr, so that files left from an earlier run cannot hide a missing one.
set -eu
rm -rf "$2"
cmake --install "$1" --prefix "$2/usr" >/dev/null
