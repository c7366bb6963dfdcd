#!/usr/bin/env bash
# installed_run.sh BUILD SOURCE_CONTENT WORKDIR: installs the build into a fresh prefix and plays
# the installed binary headless from another folder. Its content is found beside its prefix,
# after the prefix moves too; without it, in the source folder it was built from; --content
# names any other. The launcher entry, both icons and the manual page are installed with it.
set -euo pipefail
build=$1
source_content=$2
work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/mine"
work=$(realpath "$work")  # the binary reports the real path of its own folder
fail() { echo "installed_run: $*"; exit 1; }
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"

png_size() {  # the width and height in a PNG's header
    od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}
for size in 256 512; do
    icon=$work/prefix/share/icons/hicolor/${size}x$size/apps/gunwale.png
    [[ -f "$icon" ]] || fail "no ${size}px icon"
    [[ $(png_size "$icon") == "${size}x$size" ]] || fail "the ${size}px icon is $(png_size "$icon")"
done
desktop=$work/prefix/share/applications/gunwale.desktop
grep -qx "Exec=gunwale" "$desktop" || fail "the launcher entry does not start gunwale"
grep -qx "Icon=gunwale" "$desktop" || fail "the launcher entry does not show the icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
grep -q '^\.TH GUNWALE 6' "$work/prefix/share/man/man6/gunwale.6" || fail "no manual page"

# expect_content PREFIX FOLDER [ARGS]: the binary in PREFIX checks the content at FOLDER.
expect_content() {
    local said
    said=$(cd "$work/elsewhere" && "$1/bin/gunwale" --check-content "${@:3}")
    [[ "$said" == "content at $2 is good:"* ]] || fail "expected the content at $2; $said"
}
play() {  # play PREFIX: ten headless seconds from another folder
    (cd "$work/elsewhere" && "$1/bin/gunwale" --headless --frames 600 --seed 3 \
        --data-dir "$work/data") 2>>"$work/game.log" || fail "the game in $1 did not play"
}

expect_content "$work/prefix" "$work/prefix/share/gunwale"
play "$work/prefix"
mv "$work/prefix" "$work/moved"
expect_content "$work/moved" "$work/moved/share/gunwale"
play "$work/moved"
cp -r "$work/moved/share/gunwale/." "$work/mine"
rm -rf "$work/moved/share/gunwale"
expect_content "$work/moved" "$source_content"
expect_content "$work/moved" "$work/mine" --content "$work/mine"
echo "installed_run: played from $work/moved, content found beside it, then built in, then named"
