#!/usr/bin/env bash
# check_content_required.sh GUNWALE CONTENT WORKDIR: a copy of the shipped content with a
# required reference taken out of a template and one out of the scene must fail
# `gunwale --check-content` with status 2, naming each file and the component's pointer.
set -euo pipefail
game=$1
content=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cp -r "$content" "$work/content"
perl -0pi -e 's/,\s*"muzzleFX": "[^"]*"//' "$work/content/templates/RifleGun.json"
perl -0pi -e 's/"BulletPool": "Bullets", //' "$work/content/scene.json"

status=0
"$game" --check-content "$work/content" >"$work/out.txt" 2>&1 || status=$?
cat "$work/out.txt"
[ "$status" -eq 2 ] || { echo "expected exit status 2, got $status"; exit 1; }
# The rifle's gun component is added by its template's overrides; the line names it there, once
# for every copy on the player's boat.
for line in \
    '^templates/RifleGun\.json: /overrides//addComponents/[0-9]+/muzzleFX: required$' \
    '^scene\.json: /root/children/0/components/3/BulletPool: required$'; do
    grep -qE "$line" "$work/out.txt" || { echo "missing: $line"; exit 1; }
done
echo "check content: both removed references are named"
