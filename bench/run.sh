#!/usr/bin/env bash
# Runs the benchmarks of a built tree on a private X server and prints one table.
#   bench/run.sh [--cpus LIST] BUILD_DIR
# BUILD_DIR is a configured build of this project. --cpus runs everything, the X server
# included, on those processors only (taskset's list, e.g. 0,1 for a two-core machine). Nothing is built when the program, its data
# folder and the benchmark programs are all there; what is missing is built first. Needs Xvfb and
# the xcb headers (bash tools/install-deps.sh --bench). No window manager runs, so every window
# is mapped as soon as it asks. The variant data folders are made in a temporary folder inside
# BUILD_DIR from a copy of the built one, and removed at the end.
set -euo pipefail
if [[ ${1:-} == --cpus ]]; then
    cpus=${2:?usage: bench/run.sh [--cpus LIST] BUILD_DIR}
    shift 2
    command -v taskset >/dev/null || { echo "bench/run.sh: no taskset" >&2; exit 1; }
    exec taskset -c "$cpus" "$0" "$@"
fi
build=${1:?usage: bench/run.sh [--cpus LIST] BUILD_DIR}
build=$(cd "$build" && pwd)
cores=$(nproc) # the processors this run may use, taskset's limit included

programs=("$build/bin/glimarium" "$build/bench/glimref_empty" "$build/bench/glimref_label"
          "$build/bench/glimref_faces" "$build/bench/glimref_kinds"
          "$build/bench/glimstart" "$build/bench/glimsteps" "$build/bench/glimdrive")
missing=0
for p in "${programs[@]}"; do [[ -x $p ]] || missing=1; done
[[ -f $build/bin/data/plh.dat ]] || missing=1
if [[ $missing == 1 ]]; then
    echo "building the program and the benchmarks in $build" >&2
    cmake --build "$build" -j"$((cores < 8 ? cores : 8))" \
        --target glimarium glimdata glimref_empty glimref_label glimref_faces glimref_kinds glimstart \
        glimsteps \
        glimdrive >&2 || {
        echo "bench/run.sh: build failed; the benchmarks need the xcb headers" \
             "and XTest (bash tools/install-deps.sh --bench) and a fresh cmake configure" >&2
        exit 1
    }
fi
for tool in Xvfb xauth; do
    command -v $tool >/dev/null || { echo "bench/run.sh: no $tool (bash tools/install-deps.sh --bench)" >&2; exit 1; }
done

tmp=$(mktemp -d "$build/bench-run.XXXXXX")
xvfb=
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# An X server of the bench's own: started here on the first free display, it admits only the
# clients that hold its cookie (written to a file in the temporary folder), so that nothing else
# on the machine draws on it, takes its input or reads its screen, and the figures are not
# measured on a display that something else uses.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# One entry for any display number (the server's number is only known once it runs).
printf 'ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 %s\n' "$cookie" |
    xauth -q -f "$tmp/xauthority" nmerge - 2>/dev/null
export XAUTHORITY=$tmp/xauthority
Xvfb -displayfd 3 -auth "$tmp/xauthority" -screen 0 1280x1024x24 -nolisten tcp \
    3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
[[ -s $tmp/display ]] || { echo "bench/run.sh: Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$tmp/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The window's place is kept in the user's config folder: every run starts from the default.
export XDG_CONFIG_HOME=$tmp/config
mkdir -p "$XDG_CONFIG_HOME"

# The data folder with 10,000 unrelated files (two name patterns, sorting before and after the
# data files without regard to letter case) in each of data, data/dns and data/ppd, beside a copy
# of the program so that the program finds it as its own.
crowded=$tmp/crowded
mkdir -p "$crowded"
cp -r "$build/bin/data" "$crowded/data"
cp "$build/bin/glimarium" "$crowded/glimarium"
for folder in data data/dns data/ppd; do
    seq -f "$crowded/$folder/Archive-%04g.TXT" 0 4999 | xargs touch
    seq -f "$crowded/$folder/zz-copy-%04g.bak" 0 4999 | xargs touch
done

# The help page at growing sizes, each in a data folder of its own: the shipped page repeated
# and cut at the size.
sizes=(1K:1024 100K:102400 1M:1048576 8M:8388608)
cp "$build/bin/data/plh.dat" "$tmp/grow"
while (($(stat -c %s "$tmp/grow") < 8388608)); do
    cat "$tmp/grow" "$tmp/grow" >"$tmp/grow2" && mv "$tmp/grow2" "$tmp/grow"
done
for size in "${sizes[@]}"; do
    mkdir -p "$tmp/pages-${size%%:*}"
    cp -r "$build/bin/data" "$tmp/pages-${size%%:*}/data"
    head -c "${size#*:}" "$tmp/grow" >"$tmp/pages-${size%%:*}/data/plh.dat"
    cp "$build/bin/glimarium" "$tmp/pages-${size%%:*}/glimarium"
done

type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Glimarium benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git -C "$(dirname "$0")" rev-parse --short HEAD 2>/dev/null || echo '?')"
echo "$cores cores (${model:-unknown}), ${type:-no} build type, $build"
echo "Xvfb $DISPLAY 1280x1024x24 of its own (cookie), no window manager; times in ms, memory in MiB"

"$build/bench/glimstart" --repetitions 3 --rounds 21 --settle 250 --log "$tmp/programs.log" \
    --program "empty window" empty "$build/bench/glimref_empty" \
    --program "one-label window" label "$build/bench/glimref_label" \
    --program "six-face window" label "$build/bench/glimref_faces" \
    --program "six faces + controls" label "$build/bench/glimref_kinds" \
    --program "Glimarium" glimarium "$build/bin/glimarium" \
    --program "Glimarium, +10,000 files/folder" glimarium "$crowded/glimarium" \
    --ratio "Glimarium" "empty window" \
    --ratio "Glimarium" "one-label window" \
    --ratio "Glimarium" "six-face window" \
    --ratio "Glimarium" "six faces + controls" \
    --ratio "Glimarium, +10,000 files/folder" "Glimarium" ||
    { tail -n 20 "$tmp/programs.log" >&2; exit 1; }

heading() { printf '\n%-58s %9s %9s %9s %6s\n' "$1" median "${2:-min}" max n; }

heading "The user's input through the X server (XTest) to the first change on screen, ms" p99
"$build/bench/glimdrive" "$build/bin/glimarium" --picks 1 --search 21 --views 11
"$build/bench/glimdrive" "$crowded/glimarium" --label "with 10,000 more files in each of data, data/dns, data/ppd" --picks 1
echo "  help page (plh.dat) by size, its opening and closing (click); three passes, sizes rotated"
for pass in 0 1 2; do
    for ((k = 0; k < ${#sizes[@]}; ++k)); do
        size=${sizes[(k + pass) % ${#sizes[@]}]}
        name=${size%%:*}
        "$build/bench/glimdrive" "$tmp/pages-$name/glimarium" --page 7 | sed "s/^  /  ${name}B, pass $((pass + 1)): /" | grep -v actions
    done
done | sort -s -k1,1

heading "Actions to the screen, posted in the process through the event loop, ms"
# Every row is picked 20 times: from 5 picks a row, the slowest and the fastest row were
# mostly the rows that drew the most and the least noise.
"$build/bench/glimsteps" "$build/bin" --picks 20 --search 21 --views 21
"$build/bench/glimsteps" "$crowded" --label "with 10,000 more files in each of data, data/dns, data/ppd" --picks 2

heading "Growth with the size of the help page, ms"
# Three passes over the sizes, each in an order rotated by one, so that a slow spell of the
# machine falls on every size alike; the blocks shown are the first pass's, and the openings of
# all three are gathered below them, the ratio paired within each pass.
echo "  (three passes, the sizes in a rotated order each time; the blocks are from the first)"
declare -A opened
for pass in 0 1 2; do
    for ((k = 0; k < ${#sizes[@]}; ++k)); do
        size=${sizes[(k + pass) % ${#sizes[@]}]}
        name=${size%%:*}
        out=$("$build/bench/glimsteps" "$tmp/pages-$name" --label "help page (plh.dat) of ${name}B" --page 11 5)
        opened[$pass,$name]=$(awk '$1 == "open" { print $2; exit }' <<<"$out")
        if [[ $pass == 0 ]]; then printf '%s\n' "$out"; fi
    done
done
median3() { printf '%s\n' "$@" | sort -g | sed -n 2p; }
line="  open, median of the passes:"
for size in "${sizes[@]}"; do
    name=${size%%:*}
    line+=" ${name}B $(median3 "${opened[0,$name]}" "${opened[1,$name]}" "${opened[2,$name]}")"
done
echo "$line"
ratios=()
for pass in 0 1 2; do
    ratios+=("$(awk -v a="${opened[$pass,8M]}" -v b="${opened[$pass,1K]}" 'BEGIN { printf "%.2f", a / b }')")
done
echo "  open, 8MB / 1KB within each pass: ${ratios[*]}; median $(median3 "${ratios[@]}")"
