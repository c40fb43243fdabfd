#!/usr/bin/env bash
# The focus timer in a real window under Xvfb, by the mouse (xdotool), on a new café: Space opens
# the phone, the timer on its home page starts (a 20-second countdown at 10 s a star, for the
# check), the phone closes and the outside panel slides in counting; its pause and start drive
# the timer, the countdown runs out (the clock rings, the reward page shows) and its collect pays
# the HUD's stars. Screenshots go to $ZEVE_SCREENSHOTS when it names a folder.
#   settime  the set-time panel from the widget: 0, 1 and 30 typed on the Timer tab and confirmed
#         (01:30 counts), the focus minutes stepped by a held button on the Pomodoro tab and
#         confirmed, the Bell chosen and confirmed on the Setting tab; after a quit and a continue
#         the timer is reset on those values.
#   pomodoro_clicks.sh ZEVE [outside|settime]
set -euo pipefail
zeve=$1
case=${2:-outside}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "SKIP: needs Xvfb and xdotool"; exit 77; }
tmp=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${ZEVE_KEEP_RUN:-}" ] && cp "$tmp/run.log" "$ZEVE_KEEP_RUN" 2>/dev/null; rm -rf "$tmp"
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
  import -window root "$ZEVE_SCREENSHOTS/pomodoro-$case-$1.png"
}
type_in() {  # x y text: the field is selected, emptied and typed into
  xdotool mousemove "$1" "$2" click 1
  xdotool key ctrl+a BackSpace
  xdotool type --delay 50 "$3"
}

: >"$tmp/run.log"
sets=(--set PomodoroUI.shortenedDuration=20 --set PomodoroUI.rewardStarRatio=10)
[ "$case" = settime ] && sets=()
"$zeve" --set InitializationLoader.isDebug=true "${sets[@]}" --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
game=$!
await "Complete loading main scene" "the game did not start"
click 0 -130
await "1 : hasSave =" "the slots were not listed"
click 0 -20
await "\[MainMenuUI\]The new-game page is ready" "the new-game page did not open"
click 0 -170
await "StartNewDay" "the new café's day did not start"

# The widget stands right of the grid on the phone's home page (measured on a screenshot of the
# 1280 x 720 window): start 1166 563, set time 1184 603; the closed phone's outside panel:
# pause/start 1188 301, collect 1216 302. The set-time panel over the phone's screen: tabs
# 783 462 / 512 / 562, the fields 917 / 997 / 1077 at 526 (Timer tab) and 514 (Pomodoro tab), the
# Pomodoro tab's minute up button 997 495, the confirm 1137 627, the Bell row 945 516.
xdotool key space
await "OpenUI$" "Space did not open the phone"
case $case in
  outside)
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
    ;;
  settime)
    click_until 1184 603 "\[PomodoroUI\]The set-time panel opens" "the widget's set-time button did not open the panel"
    shot timer
    type_in 917 526 0
    type_in 997 526 1
    type_in 1077 526 30
    xdotool mousemove 1000 610 click 1  # leaves the last field
    click_until 1137 627 "\[PomodoroUI\]ConfirmSetTime 01:30" "the Timer tab did not confirm 01:30"
    await "\[PomodoroUI\]StartTimer 01:30" "the countdown did not start at 01:30"
    click_until 1184 603 "\[PomodoroUI\]The set-time panel opens" "the set-time panel did not open again"
    click_until 783 512 "\[PomodoroUI\]Page 1" "the Pomodoro tab did not open"
    shot pomodoro
    # A held up button steps the focus minutes once every hold interval.
    xdotool mousemove 997 495 mousedown 1
    await "\[PomodoroUI\]Stage 0 set to 27:00" "holding the minute button did not step it twice"
    xdotool mouseup 1
    click_until 1137 632 "\[PomodoroUI\]ConfirmSetPomodoroTime" "the Pomodoro tab did not confirm"
    stepped=$(grep -a "ConfirmSetPomodoroTime" "$tmp/run.log" | tail -1 | sed 's/.*ConfirmSetPomodoroTime //')
    click_until 1184 603 "\[PomodoroUI\]The set-time panel opens" "the set-time panel did not open a third time"
    click_until 783 562 "\[PomodoroUI\]Page 2" "the Setting tab did not open"
    click_until 945 516 "\[PomodoroUI\]Preview alarm 2" "the Bell row did not play its alarm"
    shot setting
    click_until 1137 632 "\[PomodoroUI\]ConfirmSetSound 2" "the Bell was not confirmed"
    ;;
  *) fail "no case $case" ;;
esac
kill -TERM "$game"
wait "$game" || fail "exit status $? on quit"
game=
if [ "$case" = settime ]; then
  # Continued: the saved settings come back.
  : >"$tmp/run.log"
  "$zeve" --set InitializationLoader.isDebug=true --continue --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
  game=$!
  # The timer is reset from the loaded settings on continuing; the panel fills from the same fields.
  await "\[PomodoroUI\]Reset on 01:30, $stepped (cycle), alarm 2" "the continued café's timer did not load 01:30, $stepped and the Bell"
  await "StartNewDay" "the café did not continue"
  shot continued
  kill -TERM "$game"
  wait "$game" || fail "exit status $? on quit"
  game=
fi
echo "PASS"
