#!/usr/bin/env bash
# The title screen in a real window under Xvfb, driven only by mouse clicks (xdotool), from a
# fresh data folder: a new café in slot 2 with the tutorial skipped, quit; continue it; delete it.
#   title_clicks.sh ZEVE
set -euo pipefail
zeve=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "SKIP: needs Xvfb and xdotool"; exit 77; }
tmp=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$tmp/run.log" ] && tail -15 "$tmp/run.log"; exit 1; }

# Every step waits for the line the game logs when the click has taken effect, never for a set
# time: a busy machine may take long to show it, and a click while the last one is still on its
# way (a page opening, a wipe covering the screen) would be lost.
cap=180  # seconds any one wait may take on a loaded machine
. "$(dirname "$0")/xvfb.sh"
start_xvfb
export DISPLAY=$display SDL_AUDIODRIVER=dummy
# The X server's GL driver, loaded at run time, keeps a few allocations for the whole process;
# the game's own leaks are caught by the unit tests' sanitizer runs.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
deadline=$((SECONDS + cap))
until xdotool getmouselocation >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the X server did not start"
  sleep 0.1
done

# The interface is laid out for 1920 x 1080; the window fills the 1280 x 720 screen.
click() {  # x y: reference pixels from the screen's centre, y up
  xdotool mousemove $((640 + $1 * 2 / 3)) $((360 - $2 * 2 / 3)) click 1
}
count() { grep -c -- "$1" "$tmp/run.log" || true; }
await() {  # pattern what [n]: until the log holds n lines (1 unless told) with the pattern
  local deadline=$((SECONDS + cap))
  until [ "$(count "$1")" -ge "${3:-1}" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $2"
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.1
  done
}
start() {
  # Emptied here, not by the game's own redirection: the last run's lines would otherwise still be
  # there when the first wait reads the file, before the new game has even opened it.
  : >"$tmp/run.log"
  "$zeve" --set InitializationLoader.isDebug=true --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
  game=$!
  await "Complete loading main scene" "the game did not start"
}
quit() {  # as closing the window does
  kill -TERM "$game"
  wait "$game" || fail "exit status $? on quit"
  game=
}
play=(0 -130) slot2=(0 -20) startButton=(0 -170) delete2=(172 192) yes=(-100 -90) back=(-660 300)
listed="1 : hasSave ="  # slot 2's line in each listing of the slots

# 1. A new café in slot 2, tutorial skipped (the toggle's default), named by default.
start
click "${play[@]}"
await "$listed" "the slots were not listed"
click "${slot2[@]}"
await "\[MainMenuUI\]The new-game page is ready" "the new-game page did not open"
click "${startButton[@]}"
await "ClickStart Before" "the start button was not reached"
await "StartNewDay" "the new café's day did not start"
quit
[ -f "$tmp/d/SaveFile_1.zsv" ] || fail "slot 2 holds no save"
[ ! -f "$tmp/d/SaveFile_0.zsv" ] || fail "slot 1 got a save"
grep -q "Save and quit" "$tmp/run.log" || fail "the quit did not save"

# 2. Continue it: the loaded slot's card goes straight into play.
start
click "${play[@]}"
await "1 : hasSave = True" "slot 2 is not listed as a save"
click "${slot2[@]}"
await "StartNewDay" "continuing did not start the day"
quit

# 3. Delete it through the confirm window; listing the slots again keeps it empty.
start
click "${play[@]}"
await "1 : hasSave = True" "slot 2 is not listed as a save before its deletion"
click "${delete2[@]}"
await "\[ConfirmWindowUI\]Open" "the delete button asked nothing"
click "${yes[@]}"
await "\[ConfirmWindowUI\]Closed" "the confirm window did not close on yes"
[ ! -e "$tmp/d/SaveFile_1.zsv" ] && [ ! -e "$tmp/d/SaveFile_1.zsv.bak" ] || fail "slot 2's file or backup is still there"
click "${back[@]}"
await "\[MainMenuUI\]Back on the title's main page" "the back button did not lead to the main page"
click "${play[@]}"
await "$listed" "the slots were not listed again" 2
[ "$(grep -- "$listed" "$tmp/run.log" | tail -1 | grep -c 'False')" = 1 ] || fail "slot 2 came back after its deletion"
quit
[ ! -e "$tmp/d/SaveFile_1.zsv" ] || fail "the quit saved into the deleted slot"
echo "title clicks passed"
