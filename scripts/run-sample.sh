#!/usr/bin/env bash
# The main job: builds the module and starts the host on a working copy of the bundled sample project.
#
#   scripts/run-sample.sh [--reset] [qzhost options...]
#
#   --reset   makes the working copy afresh from the bundled sample (its edits are lost)
#   other arguments go to qzhost (for example --script FILE or --runmode 1); a --project or --sysdata
#   of their own wins over the working copy's
#
# Environment:
#   QZ_JOBS        parallel build jobs (default: every core)
#   QZ_SAMPLE_DIR  the working copy's folder (default: sample-work/ in the repository)
#
# The host works on the copy only, so the bundled sample (build/default/samples) never changes. The copy
# is made on the first run and on --reset; later runs find what was saved in it. Progress goes to
# standard error, so a script's transcript on standard output stays clean.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"

say() { printf '[run-sample] %s\n' "$*" >&2; }

reset=0
args=()
for arg in "$@"; do
  case "$arg" in
    --reset) reset=1 ;;
    *) args+=("$arg") ;;
  esac
done

jobs="${QZ_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  say "QZ_JOBS 应为正整数，而不是“$jobs”。"
  exit 2
fi
work="${QZ_SAMPLE_DIR:-$repo/sample-work}"
build="$repo/build/default"
log="$build/run-sample-build.log"

say "检查所需的软件包…"
scripts/install-deps.sh >&2

say "配置构建 (build/default)…"
mkdir -p "$build"
if ! cmake --preset default >"$log" 2>&1; then
  say "配置失败，见 $log:"
  tail -n 30 "$log" >&2
  exit 1
fi

say "构建 qzhost、模块和示例工程，用 $jobs 个并行任务 (QZ_JOBS)；第一次构建要几分钟…"
# The build's own lines go to the log; its percentages are shown as they grow.
progress() {
  local last=-1 percent
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ "$line" =~ ^\[\ *([0-9]+)%\] ]]; then
      percent="${BASH_REMATCH[1]}"
      # Targets build side by side, each with its own count: only a new high is news.
      if [ "$percent" -gt "$last" ]; then
        if [ -t 2 ]; then printf '\r[run-sample]   构建进度 %3d%%' "$percent" >&2
        elif [ $((percent / 10)) -gt $((last < 0 ? -1 : last / 10)) ]; then say "  构建进度 ${percent}%"; fi
        last="$percent"
      fi
    fi
  done
  if [ -t 2 ] && [ "$last" -ge 0 ]; then printf '\n' >&2; fi
}
if ! cmake --build --preset default -j"$jobs" --target qzhost qzeditother qzsamples qzresources 2>&1 | progress; then
  say "构建失败，见 $log:"
  tail -n 30 "$log" >&2
  exit 1
fi
say "构建完成。"

samples="$build/samples"
# What the bundled sample holds, so that a copy made from an older sample can be told.
fingerprint() {
  (cd "$samples" && find project project_quota project_basement sysdata -type f -print0 2>/dev/null |
     sort -z | xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
}
if [ "$reset" -eq 1 ] || [ ! -d "$work/project" ] || [ ! -d "$work/sysdata" ]; then
  why="第一次运行"
  [ "$reset" -eq 1 ] && why="--reset"
  rm -rf "$work"
  mkdir -p "$work"
  for dir in project project_quota project_basement sysdata; do
    [ -d "$samples/$dir" ] && cp -a "$samples/$dir" "$work/"
  done
  fingerprint >"$work/.sample-fingerprint"
  say "工作副本: $work (${why}: 已从示例工程复制)"
else
  say "工作副本: $work (保留了以前保存的数据；--reset 可恢复为示例工程的原样)"
  if [ "$(cat "$work/.sample-fingerprint" 2>/dev/null)" != "$(fingerprint)" ]; then
    say "注意: 示例工程在复制之后已更新；用 --reset 取用新的示例 (会丢掉工作副本中的修改)。"
  fi
fi

say "启动 qzhost (输入 HOSTCOMMANDS 列出命令，QUIT 退出)…"
exec "$build/bin/qzhost" --project "$work/project" --sysdata "$work/sysdata" "${args[@]+"${args[@]}"}"
