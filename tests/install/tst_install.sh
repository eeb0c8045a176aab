#!/usr/bin/env bash
# The install tree as a desktop and a user meet it: installs the build into a temporary prefix,
# then checks the layout, that no program has a run path, the desktop entry and the metadata with their validators, the icons'
# sizes, the program started through bin/ (which must find the data beside the real
# executable), its --help and --version without a display, glimcheck on the installed data,
# that a run changes nothing under the prefix, and on a display the window's icon.
#   tst_install.sh BUILD_DIR
# Exit 0 when every check passes, 1 on a failure, 77 (skipped) without the validators.
set -u
build=$1
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (bash tools/install-deps.sh --package installs it)"
        exit 77
    fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 \
    || { cat "$scratch/install.log"; fail "cmake --install"; exit 1; }

# What must be where, and of which kind.
while read -r path kind; do
    full=$prefix/$path
    case $kind in
        link) [[ -L $full ]] || fail "$path: not a link" ;;
        program) [[ -f $full && -x $full ]] || fail "$path: not an executable file" ;;
        folder) [[ -d $full ]] || fail "$path: not a folder" ;;
        module) [[ -f $full ]] && file -b "$full" | grep -q 'shared object' || fail "$path: not a loadable module" ;;
        text) [[ -f $full && -s $full && ! -x $full ]] || fail "$path: not a plain non-empty file" ;;
        gzip) gzip -t "$full" 2>/dev/null || fail "$path: not a gzip file" ;;
    esac
done <<'LAYOUT'
bin/glimarium link
bin/glimcheck link
libexec/glimarium/glimarium program
libexec/glimarium/glimcheck program
libexec/glimarium/libglimaudio.so module
libexec/glimarium/data link
share/glimarium/data folder
share/glimarium/data/iniopt.dat text
share/applications/com.example.Glimarium.desktop text
share/metainfo/com.example.Glimarium.metainfo.xml text
share/man/man1/glimarium.1.gz gzip
share/man/man1/glimcheck.1.gz gzip
share/man/ru/man1/glimarium.1.gz gzip
share/man/ru/man1/glimcheck.1.gz gzip
share/doc/glimarium/changelog.gz gzip
share/doc/glimarium/copyright text
share/doc/glimarium-data/changelog.gz gzip
share/doc/glimarium-data/copyright text
LAYOUT
# No run path, built or installed: an empty entry in one makes the loader search the current
# folder for every library, and the programs link system libraries only.
if command -v readelf >/dev/null; then
    for program in "$build/bin/glimarium" "$build/bin/glimcheck" "$build/bin/libglimaudio.so" \
                   "$prefix/libexec/glimarium/glimarium" "$prefix/libexec/glimarium/glimcheck" \
                   "$prefix/libexec/glimarium/libglimaudio.so"; do
        readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)' && fail "$program: has a run path"
    done
fi
# The licence is in the copyright file; Debian wants no second copy.
[[ ! -e $prefix/share/doc/glimarium/LICENSE ]] || fail "share/doc/glimarium/LICENSE: a second licence file"

# The links are relative, so the tree can move: bin/ leads to the program, and the program's
# "data" to the data folder.
while read -r from to; do
    link=$(readlink "$prefix/$from")
    [[ $link != /* ]] || fail "$from: absolute link $link"
    [[ $(readlink -f "$prefix/$from") == "$(readlink -f "$prefix/$to")" ]] \
        || fail "$from: leads to $link"
done <<'LINKS'
bin/glimarium libexec/glimarium/glimarium
libexec/glimarium/data share/glimarium/data
LINKS
diff -r "$build/bin/data" "$prefix/share/glimarium/data" >/dev/null \
    || fail "share/glimarium/data: differs from the build's data folder"

# Every icon size the theme asks for, each a PNG of its own size (width and height from IHDR).
for size in 16 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/com.example.Glimarium.png
    if [[ ! -f $icon ]]; then
        fail "icon ${size}x${size} missing"
        continue
    fi
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$icon")
    w=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3)) h=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] \
        || fail "icon ${size}x${size}: not a PNG"
    [[ $w == "$size" && $h == "$size" ]] || fail "icon ${size}x${size}: is ${w}x${h}"
done

# The scalable icon: the SVG drawing itself.
scalable=$prefix/share/icons/hicolor/scalable/apps/com.example.Glimarium.svg
if [[ ! -f $scalable ]]; then
    fail "scalable icon missing"
elif ! grep -q '<svg' "$scalable"; then
    fail "scalable icon: not an SVG"
fi

desktop=$prefix/share/applications/com.example.Glimarium.desktop
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/com.example.Glimarium.metainfo.xml" >"$scratch/appstream.log" 2>&1 \
    || { cat "$scratch/appstream.log"; fail "metainfo does not validate"; }
grep -qx 'Icon=com.example.Glimarium' "$desktop" || fail "desktop entry: icon name"
grep -qx 'Exec=glimarium' "$desktop" || fail "desktop entry: command"

# --version and --help answer on standard output, exit 0, with no display at all.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${nodisplay[@]}" "$prefix/bin/glimarium" --version 2>/dev/null); code=$?
[[ $code == 0 && $out == "Glimarium 1.0" ]] || fail "--version: exit $code, \"$out\""
# One version everywhere: the changelog's latest entry and the metadata's release say what the
# program prints.
printed=${out#Glimarium }
logged=$(gzip -dc "$prefix/share/doc/glimarium/changelog.gz" | sed -n '1s/^glimarium (\([^)]*\)).*/\1/p')
[[ $logged == "$printed" ]] || fail "changelog version \"$logged\", the program prints \"$printed\""
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/com.example.Glimarium.metainfo.xml" | head -n 1)
[[ $released == "$printed" ]] || fail "metadata release \"$released\", the program prints \"$printed\""
# The help in Qt's words for the user's language, in Russian where the language names none.
out=$("${nodisplay[@]}" LC_ALL=C LANG=C LANGUAGE= "$prefix/bin/glimarium" --help 2>/dev/null); code=$?
[[ $code == 0 && $out == Использование:* ]] || fail "--help: exit $code, \"${out%%$'\n'*}\""
out=$("${nodisplay[@]}" LC_ALL=de_DE.UTF-8 LANGUAGE= "$prefix/bin/glimarium" --help 2>/dev/null); code=$?
[[ $code == 0 && $out == Aufruf:* ]] || fail "--help in German: exit $code, \"${out%%$'\n'*}\""

# glimcheck without an argument checks the installed data, started by its name on PATH too;
# --help answers with its usage and exit 0, without a display.
out=$("$prefix/libexec/glimarium/glimcheck" 2>/dev/null); code=$?
[[ $code == 0 && -z $out ]] || fail "glimcheck on the installed data: exit $code: $out"
out=$(PATH=$prefix/bin:$PATH glimcheck 2>/dev/null); code=$?
[[ $code == 0 && -z $out ]] || fail "glimcheck from bin/ on the installed data: exit $code: $out"
out=$("${nodisplay[@]}" "$prefix/bin/glimcheck" --help 2>/dev/null); code=$?
[[ $code == 0 && $out == usage:* ]] || fail "glimcheck --help: exit $code, \"${out%%$'\n'*}\""

# Started through bin/ offscreen: still running after three seconds, no start-up error, and
# nothing under the prefix written.
stamp=$scratch/stamp
touch "$stamp"
err=$(QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch/config timeout 3 "$prefix/bin/glimarium" 2>&1 >/dev/null); code=$?
[[ $code == 124 ]] || fail "the installed program ended with $code: $err"
grep -q '^glimarium:' <<<"$err" && fail "start-up failed: $err"
changed=$(find "$prefix" -newer "$stamp" | head -n 3)
[[ -z $changed ]] || fail "the run changed the install tree: $changed"

# On a display, the window carries its icon in every size the program hands over (a desktop
# shows it in the frame, the task bar and the window switcher).
if [[ -n ${DISPLAY:-} ]] && command -v xprop >/dev/null && command -v xdotool >/dev/null; then
    XDG_CONFIG_HOME=$scratch/config "$prefix/bin/glimarium" >/dev/null 2>&1 &
    pid=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" --name '^Glimarium$' 2>/dev/null | head -n 1)
        [[ -n $window ]] && break
        sleep 0.1
    done
    if [[ -z $window ]]; then
        fail "no window of the installed program on the display"
    else
        # The property is width, height and that many pixels, one picture after another.
        sizes=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c ' $0+' _NET_WM_ICON |
            sed 's/^[^ ]* *//' | tr -d ' ' | tr ',' '\n' |
            awk 'skip > 0 { skip--; next } !w { w = $1; next } { printf "%dx%d ", w, $1; skip = w * $1; w = 0 }')
        [[ $sizes == "16x16 24x24 32x32 48x48 64x64 " ]] || fail "window icon sizes: \"$sizes\""
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
fi

if [[ $failures -gt 0 ]]; then
    echo "install tree: $failures failed"
    exit 1
fi
echo "install tree: every check passed"
