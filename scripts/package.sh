#!/usr/bin/env bash
# Builds the Debian package of Tarnwick (Release, without tests and
# benchmarks) into build-package/ and checks it with lintian.
#   scripts/package.sh            -> build-package/tarnwick_<version>_<arch>.deb
# Install it with: apt-get install ./build-package/tarnwick_*.deb
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

package_dir="$root/build-package"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$package_dir" -DCMAKE_BUILD_TYPE=Release \
    -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_BENCH=OFF >/dev/null
cmake --build "$package_dir" -j "$(nproc)"
rm -f "$package_dir"/tarnwick_*.deb
(cd "$package_dir" && cpack -G DEB)
deb=$(ls "$package_dir"/tarnwick_*.deb)

# lintian exits non-zero on errors; its warnings are printed for the record.
lintian --tag-display-limit 0 "$deb"
echo "package.sh: $deb"
