#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the game needs to build
# and run ("play"), or those and what the tests and benchmarks need ("test").
set -euo pipefail
play=(cmake g++ make pkg-config libsdl2-dev libpng-dev libsimpleini-dev
      libcairo2-dev fonts-dejavu-core)
test=(libgtest-dev libbenchmark-dev nlohmann-json3-dev xvfb xauth)
case "${1:-}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
