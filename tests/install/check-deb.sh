#!/usr/bin/env bash
# check-deb.sh BUILD_DIR VERSION APP_ID: builds the Debian package from the build tree with its
# CPack configuration (what `--target package`, and so scripts/build-deb.sh, runs) into a
# temporary folder and checks what a player's apt would get: the files, who owns them, the stripped
# game, and the control fields, with the dependencies dpkg-shlibdeps computed.
set -euo pipefail
build="$(cd "$1" && pwd)" version="$2" id="$3"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1) ||
  fail "cpack failed: $(cat "$tmp/cpack.log")"
debs=("$tmp"/out/karvo_"$version"-1_*.deb)
[ -f "${debs[0]}" ] || fail "no karvo_$version-1_<arch>.deb: $(ls "$tmp/out")"
deb="${debs[0]}"

# ---- the files
dpkg-deb --contents "$deb" > "$tmp/contents.txt"
awk '{print $6}' "$tmp/contents.txt" > "$tmp/names.txt"
for f in ./usr/bin/karvo ./usr/share/karvo/Data/Levels.dat ./usr/share/karvo/Images/ \
         ./usr/share/karvo/Sounds/ ./usr/share/karvo/Music/ \
         "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
         "./usr/share/icons/hicolor/16x16/apps/$id.png" "./usr/share/icons/hicolor/512x512/apps/$id.png" \
         ./usr/share/man/man6/karvo.6.gz; do
  grep -qxF "$f" "$tmp/names.txt" || fail "the package has no $f"
done
! grep -e 'karvo-play' -e 'artgen' -e 'datagen' -e '/usr/local' "$tmp/names.txt" ||
  fail "the package holds developer or build files (above)"
[ "$(grep -c '^\./usr/bin/.' "$tmp/names.txt")" = 1 ] || fail "the package puts more than the game into /usr/bin"
[ -z "$(awk '$2 != "root/root"' "$tmp/contents.txt")" ] || fail "files not owned by root in the package"
[ -z "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$tmp/contents.txt")" ] || fail "folders not 0755 in the package"
[ "$(awk '$6 == "./usr/bin/karvo" {print $1}' "$tmp/contents.txt")" = "-rwxr-xr-x" ] ||
  fail "/usr/bin/karvo is not 0755"
dpkg-deb -x "$deb" "$tmp/x"
objdump -h "$tmp/x/usr/bin/karvo" > "$tmp/sections.txt" || fail "objdump cannot read the packaged game"
! grep -q '\.debug_info' "$tmp/sections.txt" || fail "the packaged game is not stripped"

# ---- the control fields
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = karvo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Homepage)" ] || fail "no Homepage"
[ -n "$(field Description)" ] || fail "no Description"
depends="$(field Depends)"
# What the game links, each with the lowest version its symbols need, found by dpkg-shlibdeps,
# and the GL dispatch libraries SDL opens at run time.
for pkg in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libjpeg62-turbo; do
  grep -qE "(^|, )${pkg//+/\\+} \(>= [^)]+\)" <<<"$depends" || fail "Depends lacks a versioned $pkg: $depends"
done
for pkg in libgl1 libegl1; do
  grep -qE "(^|, )$pkg(,|$| )" <<<"$depends" || fail "Depends lacks $pkg: $depends"
done
# Every package named is one this Debian knows (the build machine has them all installed).
for pkg in $(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | grep .); do
  [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" = "install ok installed" ] ||
    fail "Depends names $pkg, which is not an installed package here"
done
echo "package ok: $(basename "$deb"), Depends: $depends"
