#!/usr/bin/env bash
# The phone's apps in a real window under Xvfb, driven by the keyboard and mouse (xdotool), on a
# new café in a fresh data folder:
#   menu  Space opens the phone, the menu slot opens the menu app, a row is hovered and pinned,
#         a criterion is pressed twice, every dish is taken off sale and the close is refused
#         with the warning, one dish goes back on sale and the app closes.
#   settings  E, Shift+E and W in the café with the settings app closed, the HUD's settings
#         button opens it, the master slider is clicked, the language becomes 日本語, the title
#         button leads back to the title, whose own settings button opens the window again and
#         its close button shuts it; after SIGTERM the preferences hold the zoom and size.
# Screenshots of the steps go to $ZEVE_SCREENSHOTS when it names a folder.
#   phone_apps.sh ZEVE CASE
set -euo pipefail
. "$(dirname "$0")/phone_slot.sh"
zeve=$1
case=${2:-menu}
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

cap=180  # seconds any one wait may take on a loaded machine
. "$(dirname "$0")/xvfb.sh"
start_xvfb
export DISPLAY=$display SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
deadline=$((SECONDS + cap))
until xdotool getmouselocation >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the X server did not start"
  sleep 0.1
done

# Reference pixels of the 1920 x 1080 layout from the screen's centre, y up.
at() { echo $((640 + $1 * 2 / 3)) $((360 - $2 * 2 / 3)); }
move() { xdotool mousemove $(at "$1" "$2"); }
click() { move "$1" "$2"; xdotool click 1; }
# The open phone is scaled to the window: its parts are clicked in window pixels, measured on a
# screenshot of the 1280 x 720 window (the phone's body spans 712..1260 by 355..685).
tap() { xdotool mousemove "$1" "$2" click 1; }
count() { grep -c -- "$1" "$tmp/run.log" || true; }
await() {  # pattern what [n]
  local deadline=$((SECONDS + cap))
  until [ "$(count "$1")" -ge "${3:-1}" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $2"
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.1
  done
}
# Clicks until the log holds one more line with the pattern: a click that lands while a pop-up
# still covers the spot is absorbed, and is made again.
click_until() {  # x y pattern what
  local want=$(($(count "$3") + 1)) deadline=$((SECONDS + cap)) next=0
  until [ "$(count "$3")" -ge "$want" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4"
    if [ "$SECONDS" -ge "$next" ]; then tap "$1" "$2"; next=$((SECONDS + 2)); fi
    sleep 0.1
  done
}
shot() {
  [ -n "${ZEVE_SCREENSHOTS:-}" ] && [ -d "$ZEVE_SCREENSHOTS" ] && command -v import >/dev/null || return 0
  import -window root "$ZEVE_SCREENSHOTS/phone_$case-$1.png"
}

: >"$tmp/run.log"
"$zeve" --set InitializationLoader.isDebug=true --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
game=$!
await "Complete loading main scene" "the game did not start"
click 0 -130
await "1 : hasSave =" "the slots were not listed"
click 0 -20
await "\[MainMenuUI\]The new-game page is ready" "the new-game page did not open"
click 0 -170
await "StartNewDay" "the new café's day did not start"

case $case in
  menu)
    # The phone opened with Space slides in at the right; its grid's second slot is the menu app.
    xdotool key space
    await "OpenUI$" "Space did not open the phone"
    click_until $(phone_slot ManageMenuUI) "ManageMenuUI OpenApp isClosing : False" "the menu slot did not open the menu app"
    row=(904 528) saleSwitch=(948 528) price=(940 494) serveNone=(1130 494) close=(1223 390)
    xdotool mousemove "${row[@]}"
    shot list
    tap "${row[@]}"
    shot panel
    tap "${price[@]}"
    tap "${price[@]}"
    shot upgrade
    tap "${serveNone[@]}"
    click_until "${close[@]}" "\[UIPhone\]Warning: AtLeastOneMenu" "closing with nothing on sale did not warn"
    [ "$(count "ManageMenuUI CloseApp")" -eq 0 ] || fail "the menu app closed with nothing on sale"
    shot refused
    click_until "${saleSwitch[@]}" "\[True\]SetAvailable : " "the sale switch did not put the dish back on sale"
    click_until "${close[@]}" "ManageMenuUI CloseApp isClosing : True" "the menu app did not close"
    ;;
  settings)
    # The settings window spans 320..960 by 147..573 of the 1280 x 720 window; its tabs stand
    # on its top row, its pages below; the HUD grown to 1.75 puts its settings button at 939 688
    # (measured on screenshots of the window).
    shot cafe
    xdotool key e
    await "\[SettingUI\]Zoom 2.50" "E did not zoom the café"
    xdotool keydown shift
    sleep 0.3
    xdotool key e
    sleep 0.3
    xdotool keyup shift
    await "\[SettingUI\]Interface size 1.75" "Shift+E did not grow the interface"
    xdotool key w
    await "\[SettingUI\]Task bar " "W did not raise the task bar"
    shot keys
    click_until 939 688 "\[SettingUI\]Open" "the HUD's settings button did not open the settings app"
    shot general
    tap 423 184
    tap 560 240
    shot sound
    tap 479 184
    click_until 640 292 "\[SettingUI\]Language ja" "the 日本語 row did not change the language"
    shot japanese
    tap 366 184
    click_until 738 453 "\[SettingUI\]Back to the title" "the title button did not lead to the title"
    await "\[SettingUI\]Closed" "the settings window did not close for the title"
    sleep 0.5
    shot title
    # The title's own settings button opens the same window; its close button shuts it.
    click_until 56 56 "\[SettingUI\]Open" "the title's settings button did not open the settings app"
    sleep 0.5
    shot title-settings
    click_until 927 178 "\[SettingUI\]Closed" "the settings window's close button did not close it"
    ;;
  *) fail "no case $case" ;;
esac
kill -TERM "$game"
wait "$game" || fail "exit status $? on quit"
game=
if [ "$case" = settings ]; then
  prefs=$(find "$tmp/d" -name prefs.json | head -1)
  [ -n "$prefs" ] || fail "no preferences were stored"
  grep -q '"initStepToZoom": 2.5' "$prefs" || fail "the zoom was not stored: $(cat "$prefs")"
  grep -q '"uiScale": 1.75' "$prefs" || fail "the interface size was not stored: $(cat "$prefs")"
  grep -q '"MasterVolume-volume": 75' "$prefs" && fail "the master slider's click was not stored"
  grep -q '"Language": "ja"' "$prefs" || fail "the language was not stored: $(cat "$prefs")"
fi
echo "PASS: $case"
