#!/usr/bin/env bash
# check-install.sh BUILD_DIR VERSION APP_ID: the game as `cmake --install` gives it to a player,
# staged with DESTDIR under a temporary folder.
#  - the layout: bin/karvo and nothing else in bin/, the program folder in share/karvo/, the desktop
#    entry, the metainfo, every icon at its size, the man page; desktop-file-validate, appstreamcli
#    and groff accept them;
#  - the installed karvo: --version, --help, and a wrong option refused with exit 2 before SDL or
#    any save folder exists;
#  - the installed data through the harness (the Development component, so karvo-play finds
#    share/karvo/ from its own location, run from an unrelated working folder): the same state as
#    the build tree's harness on the build tree's data;
#  - the installed game itself, started by two users at once: each gets her own save folder in her
#    XDG data folder, and nothing is written into the (read-only) program folder.
set -euo pipefail
build="$(cd "$1" && pwd)" version="$2" id="$3"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli groff; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done

tmp="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
stage="$tmp/stage"
usr="$stage/usr"

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

# ---- the layout
[ -x "$usr/bin/karvo" ] || fail "no bin/karvo"
[ "$(ls "$usr/bin")" = "karvo" ] || fail "bin/ holds more than the game: $(ls "$usr/bin" | tr '\n' ' ')"
for d in Data Images Sounds Music; do
  [ -d "$usr/share/karvo/$d" ] || fail "no share/karvo/$d"
done
[ -z "$(find "$usr/share/karvo" -maxdepth 1 -name '.*' -not -name . -not -name ..)" ] ||
  fail "share/karvo/ holds the build's hidden files"
(cd "$build/game" && find Data Images Sounds Music -type f | sort) > "$tmp/built.txt"
(cd "$usr/share/karvo" && find Data Images Sounds Music -type f | sort) > "$tmp/installed.txt"
diff -u "$tmp/built.txt" "$tmp/installed.txt" >&2 || fail "the installed program folder differs from the built one"
desktop="$usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no $desktop"
[ -f "$metainfo" ] || fail "no $metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.txt" 2>&1 ||
  fail "appstreamcli refuses the metainfo: $(cat "$tmp/appstream.txt")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
for n in 16 32 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${n}x${n}/apps/$id.png"
  [ -f "$icon" ] || fail "no ${n}x${n} icon"
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$w" = "$n" ] && [ "$h" = "$n" ] || fail "the ${n}x${n} icon is ${w}x${h}"
done
man="$usr/share/man/man6/karvo.6.gz"
[ -f "$man" ] || fail "no man page"
warnings="$(gzip -dc "$man" | groff -man -ww -z 2>&1)"
[ -z "$warnings" ] || fail "groff warns about the man page: $warnings"

# ---- the installed karvo's command line; nothing may happen before it is understood
export XDG_DATA_HOME="$tmp/xdg-cli"
out="$("$usr/bin/karvo" --version)" || fail "karvo --version failed"
[ "$out" = "Karvo! $version" ] || fail "karvo --version says '$out'"
"$usr/bin/karvo" --help | grep -q -- "--save-dir DIR" || fail "karvo --help does not list --save-dir"
set +e
SDL_VIDEODRIVER=no-such-driver "$usr/bin/karvo" --windowed --bogus >"$tmp/bogus.out" 2>"$tmp/bogus.err"
code=$?
set -e
[ "$code" = 2 ] || fail "karvo --bogus exited $code, not 2: $(cat "$tmp/bogus.err")"
[ ! -s "$tmp/bogus.out" ] || fail "karvo --bogus wrote to standard output"
grep -q "unknown option '--bogus'" "$tmp/bogus.err" && grep -q "^Usage: karvo" "$tmp/bogus.err" ||
  fail "karvo --bogus did not print its error and the usage to standard error"
[ ! -e "$XDG_DATA_HOME" ] || fail "a refused command line made a save folder"
unset XDG_DATA_HOME

# Nobody may write into the installed program folder from here on.
chmod -R a-w "$usr/share/karvo"
find "$usr/share/karvo" -printf '%P %s %T@\n' | sort > "$tmp/program-before.txt"

# ---- the installed data through the harness, found from the harness's own location
DESTDIR="$stage" cmake --install "$build" --prefix /usr --component Development >/dev/null
[ -x "$usr/bin/karvo-play" ] || fail "the Development component has no karvo-play"
printf '390 shot floor\n399 state floor\n' > "$tmp/script.txt"
mkdir -p "$tmp/elsewhere"
run_harness() {  # PROGRAM OUT [ARGS...]
  local program="$1" outdir="$2"
  shift 2
  (cd "$tmp/elsewhere" && "$program" --seed 7 --level 1:1 --bot --ticks 400 --script "$tmp/script.txt" \
    --out "$outdir" "$@" >"$outdir.summary") || fail "$program ended with $?"
}
mkdir -p "$tmp/installed-run" "$tmp/built-run"
run_harness "$usr/bin/karvo-play" "$tmp/installed-run"
run_harness "$build/game/karvo-play" "$tmp/built-run" --game-dir "$build/game"
grep -q '"finished": *true' "$tmp/installed-run/floor.json" || fail "the installed data did not finish loading"
grep -q '"scene": *"gs\(MainGame\|FlowerMiniGame\|VaseMiniGame\|AccessoriesMiniGame\)"' \
  "$tmp/installed-run/floor.json" || fail "the installed data did not reach the floor"
cmp -s "$tmp/installed-run/floor.json" "$tmp/built-run/floor.json" ||
  fail "the installed data play differently from the built ones"
[ -s "$tmp/installed-run/floor.png" ] || fail "no screenshot from the installed data"

# ---- the installed game, two users at once, each in her own XDG data folder
start_game() {  # HOME
  mkdir -p "$1"
  (cd "$tmp/elsewhere" && exec env -u XDG_DATA_HOME HOME="$1" "$usr/bin/karvo") >"$1.out" 2>"$1.err" &
  pids+=($!)
}
start_game "$tmp/home-anna"
start_game "$tmp/home-ben"
for home in "$tmp/home-anna" "$tmp/home-ben"; do
  for _ in $(seq 600); do  # up to a minute on a slow, busy machine
    [ -f "$home/.local/share/Karvo!/Players.dat" ] && break
    sleep 0.1
  done
  [ -f "$home/.local/share/Karvo!/Players.dat" ] ||
    fail "the game made no save folder in $home/.local/share: $(cat "$home.err")"
  [ "$(stat -c %a "$home/.local/share/Karvo!")" = 700 ] || fail "the save folder in $home is not private"
done
for p in "${pids[@]}"; do
  kill -0 "$p" 2>/dev/null || fail "a game ended early: the second user was refused?"
done
for p in "${pids[@]}"; do kill -TERM "$p"; done
for p in "${pids[@]}"; do
  wait "$p" || fail "a game ended with $? on SIGTERM"
done
pids=()
for home in "$tmp/home-anna" "$tmp/home-ben"; do
  ! grep -q "already running" "$home.err" || fail "the second user was told the game is already running"
done

find "$usr/share/karvo" -printf '%P %s %T@\n' | sort > "$tmp/program-after.txt"
diff -u "$tmp/program-before.txt" "$tmp/program-after.txt" >&2 || fail "something was written into the program folder"
echo "installed game ok"
