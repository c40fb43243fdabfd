#!/usr/bin/env bash
# The tutorial overlay in a real window under Xvfb, driven only by xdotool, on a copy of the game's
# data whose tutorial holds four test pages (tests/integration/tutorial/test_pages.py): from the
# title a new café with the tutorial (the skip box unticked by a click), the first page waits for
# a camera drag with the right button, strikes its goal, celebrates and fades to the second.
#   tutorial_clicks.sh ZEVE [SHOTS_DIR]   (screenshots kept in SHOTS_DIR when given)
set -euo pipefail
zeve=$1 shots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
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

# The game's own data, but for the interface scene with the test pages.
mkdir -p "$tmp/root/Data/Scenes"
for entry in "$repo"/Data/*; do
  [ "$(basename "$entry")" = Scenes ] || ln -s "$entry" "$tmp/root/Data/$(basename "$entry")"
done
ln -s "$repo/Assets" "$tmp/root/Assets"
cp "$repo/Data/Scenes/InitializationScene.json" "$repo/Data/Scenes/MainScene.json" "$tmp/root/Data/Scenes/"
python3 "$here/tutorial/test_pages.py" "$repo/Data/Scenes/UIScene.json" "$tmp/root/Data/Scenes/UIScene.json"

cap=180
. "$here/xvfb.sh"
start_xvfb
export DISPLAY=$display SDL_AUDIODRIVER=dummy ZEVE_ROOT=$tmp/root
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
deadline=$((SECONDS + cap))
until xdotool getmouselocation >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the X server did not start"
  sleep 0.1
done

click() {  # x y: reference pixels from the screen's centre, y up
  xdotool mousemove $((640 + $1 * 2 / 3)) $((360 - $2 * 2 / 3)) click 1
}
count() { grep -c -- "$1" "$tmp/run.log" || true; }
await() {
  local deadline=$((SECONDS + cap))
  until [ "$(count "$1")" -ge "${3:-1}" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $2"
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.1
  done
}
# Clicks until the log holds one more line with the pattern: a click that lands while the title
# still fades in is absorbed, and is made again.
click_until() {  # x y pattern what
  local want=$(($(count "$3") + 1)) deadline=$((SECONDS + cap)) next=0
  until [ "$(count "$3")" -ge "$want" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4"
    if [ "$SECONDS" -ge "$next" ]; then click "$1" "$2"; next=$((SECONDS + 2)); fi
    sleep 0.1
  done
}
shot() { [ -z "$shots" ] || { mkdir -p "$shots"; import -window root "$shots/$1.png"; }; }
play=(0 -130) slot1=(0 100) skipBox=(-212 -140) startButton=(0 -255)

: >"$tmp/run.log"
"$zeve" --set InitializationLoader.isDebug=true --set NewGamePageInMainMenu.isTutorialOffered=true \
  --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
game=$!
await "Complete loading main scene" "the game did not start"
click_until "${play[@]}" "0 : hasSave =" "the slots were not listed"
click_until "${slot1[@]}" "\[MainMenuUI\]The new-game page is ready" "the new-game page did not open"
shot 0_new_game
click_until "${skipBox[@]}" "isSkipTutorial" "the skip box did not answer"
shot 0_unticked
click_until "${startButton[@]}" "\[UITutorial\]StartGameWithTutorial" "the tutorial did not start"
await "Tutorial OpenApp isClosing : False" "the tutorial's overlay did not open"
shot 1_card_before

# The first page: a drag with the right button, moved on until the page takes it.
xdotool mousemove 400 360 mousedown 3
x=400 deadline=$((SECONDS + cap))
until [ "$(count "\[UITutorial\]Celebrate")" -ge 1 ]; do
  kill -0 "$game" 2>/dev/null || fail "the game ended during the drag"
  [ "$SECONDS" -lt "$deadline" ] || fail "the drag did not complete the first page"
  x=$(( x >= 700 ? 400 : x + 20 ))
  xdotool mousemove "$x" 360
  sleep 0.1
done
xdotool mouseup 3
await "\[UITutorial\]Page 1" "the second page did not open"
shot 2_card_struck  # within the second's delay before the fade: the first goal struck, the badge popping
await "\[UITutorial\]Page 1 faded in" "the second page did not fade in"
shot 3_next_page
echo "tutorial clicks passed"
