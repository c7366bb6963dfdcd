#!/usr/bin/env bash
# deb_package.sh BUILD WORKDIR: makes the Debian package of the build with CPack and checks it:
# its dependencies name the libraries the binary links and those it opens at run time, each is
# installed here in a version that satisfies it (so the package installs on this machine). dpkg
# installs it into a root of its own, whose database knows only this package (the machine's
# answers for the dependencies); the installed binary reports its version and plays headless
# from another folder, and removing the package leaves no file behind.
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/elsewhere"
work=$(realpath "$work")
fail() { echo "deb_package: $*"; exit 1; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/gunwale_*.deb)
[[ -f "${debs[0]}" ]] || fail "cpack made no package"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libepoxy0 libbullet libsqlite3-0 libgl1 libegl1 \
    libgles2 fonts-dejavu-core; do
    [[ ", $depends" == *", $needed"* ]] || fail "Depends lacks $needed: $depends"
done
# Each dependency "name (op version)" against what this machine has installed.
IFS=',' read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
    read -r name op version <<<"$(tr -d '()' <<<"$entry")"
    installed=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "$name is not installed"
    if [[ -n "${op:-}" ]]; then
        dpkg --compare-versions "$installed" "$op" "$version" ||
            fail "$name $installed does not satisfy $op $version"
    fi
done

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
private=(--root="$root" --force-not-root --log=/dev/null)
dpkg "${private[@]}" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; fail "dpkg could not install the package"; }
game=$root/usr/bin/gunwale
for file in share/gunwale/scene.json share/applications/gunwale.desktop share/man/man6/gunwale.6 \
    share/icons/hicolor/512x512/apps/gunwale.png; do
    [[ -f "$work/root/usr/$file" ]] || fail "the package lacks /usr/$file"
done
version=$(cd "$work/elsewhere" && "$game" --version)
[[ "$version" == "gunwale $(dpkg-deb -f "$deb" Version)" ]] || fail "--version says '$version'"
(cd "$work/elsewhere" && "$game" --headless --frames 120 --data-dir "$work/data") \
    2>"$work/game.log" || { cat "$work/game.log"; fail "the packaged game did not play"; }
dpkg "${private[@]}" -r gunwale >>"$work/dpkg.log" 2>&1 || fail "dpkg could not remove it"
left=$(find "$root" -path "$root/var" -prune -o -type f -print | head -3)
[[ -z "$left" ]] || fail "removing the package left $left"
echo "deb_package: $(basename "$deb") installs, plays and goes; it depends on: $depends"
