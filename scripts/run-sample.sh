#!/usr/bin/env bash
# The main job: builds the module and starts the host on the bundled sample project.
# Extra arguments go to qzhost (for example --script FILE or --runmode 1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target qzhost qzeditother qzsamples qzresources >/dev/null
exec build/default/bin/qzhost "$@"
