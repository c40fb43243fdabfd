#!/usr/bin/env bash
# The focus timer in a real window under Xvfb, by the mouse (xdotool), on a new café: Space opens
# the phone, the timer on its home page starts (a 20-second countdown at 10 s a star, for the
# check), the phone closes and the outside panel slides in counting; its pause and start drive
# the timer, the countdown runs out (the clock rings, the reward page shows) and its collect pays
# the HUD's stars. Screenshots go to $ZEVE_SCREENSHOTS when it names a folder.
#   pomodoro_clicks.sh ZEVE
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
fail() { echo "FAIL: $*"; [ -f "$tmp/run.log" ] && tail -20 "$tmp/run.log"; exit 1; }
cap=180
. "$(dirname "$0")/xvfb.sh"
start_xvfb
export DISPLAY=$display SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
at() { echo $((640 + $1 * 2 / 3)) $((360 - $2 * 2 / 3)); }
click() { xdotool mousemove $(at "$1" "$2") click 1; }
count() { grep -ac -- "$1" "$tmp/run.log" || true; }
await() {  # pattern what [n]
  local deadline=$((SECONDS + cap))
  until [ "$(count "$1")" -ge "${3:-1}" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $2"
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.1
  done
}
click_until() {  # x y pattern what
  local want=$(($(count "$3") + 1)) deadline=$((SECONDS + cap)) next=0
  until [ "$(count "$3")" -ge "$want" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4"
    if [ "$SECONDS" -ge "$next" ]; then xdotool mousemove "$1" "$2" click 1; next=$((SECONDS + 2)); fi
    sleep 0.1
  done
}
shot() {
  [ -n "${ZEVE_SCREENSHOTS:-}" ] && [ -d "$ZEVE_SCREENSHOTS" ] && command -v import >/dev/null || return 0
  import -window root "$ZEVE_SCREENSHOTS/pomodoro-$1.png"
}
pixel() { import -window root -crop 1x1+"$1"+"$2" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}'; }

: >"$tmp/run.log"
"$zeve" --set InitializationLoader.isDebug=true --set PomodoroUI.shortenedDuration=20 --set PomodoroUI.rewardStarRatio=10 \
  --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
game=$!
await "Complete loading main scene" "the game did not start"
click 0 -130
await "1 : hasSave =" "the slots were not listed"
click 0 -20
await "\[MainMenuUI\]The new-game page is ready" "the new-game page did not open"
click 0 -170
await "StartNewDay" "the new café's day did not start"

# The widget stands right of the grid on the phone's home page (measured on a screenshot of the
# 1280 x 720 window): start 1166 563; the closed phone's outside panel: pause/start 1188 301,
# collect 1216 302.
xdotool key space
await "OpenUI$" "Space did not open the phone"
click_until 1166 563 "\[PomodoroUI\]StartTimer 00:20" "the widget's start did not start the timer"
shot widget
click_until 1228 389 "\[PomodoroOutMenuUI\]The outside timer is open" "closing the phone did not slide the panel in"
shot outside
click_until 1188 301 "\[PomodoroUI\]PauseTimer" "the panel's pause did not pause"
click_until 1188 301 "\[PomodoroUI\]StartTimer" "the panel's start did not start again"
await "\[PomodoroUI\]The countdown ended" "the countdown did not run out"
shot reward
click_until 1216 302 "\[PomodoroUI\]CollectReward 2" "the panel's collect did not pay 2 stars"
shot collected
kill -TERM "$game"
wait "$game" || fail "exit status $? on quit"
game=
echo "PASS"
