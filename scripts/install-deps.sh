#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# With --fuzz also clang and its libFuzzer and sanitizer runtimes.
set -euo pipefail
packages=(g++ cmake make pkg-config libsqlite3-dev libexpat1-dev libboost-dev
          libgtest-dev libgmock-dev libbenchmark-dev libzip-dev libxlsxwriter-dev python3-openpyxl
          locales python3)
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-14-dev); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
# Tests of locale independence need one locale with a comma decimal point.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: de_DE.UTF-8 not generated; those tests will skip"
fi
