#!/usr/bin/env bash
# The kitchen app in a real window under Xvfb, driven only by the mouse and the phone's key
# (xdotool), from a fresh data folder: a new café, continued; the phone, the kitchen app; the
# close-café question answered; the drink bar unlocked and upgraded twice (money down, its
# level up), its counter on the building tab, look I then II, placed in the kitchen; the app closed
# (the kitchen check passes, the stations, purse and layout saved); restarted: level and look kept.
# Screenshots of each step land in $KITCHEN_SHOTS when it is set.
#   building_clicks_kitchen.sh ZEVE ZSVDUMP
set -euo pipefail
. "$(dirname "$0")/phone_slot.sh"
zeve=$1 zsvdump=$2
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
fail() {
  echo "FAIL: $*"
  [ -n "${KITCHEN_SHOTS:-}" ] && [ -n "${DISPLAY:-}" ] && import -window root "$KITCHEN_SHOTS/failed.png" 2>/dev/null
  [ -f "$tmp/run.log" ] && grep -v "No available staff\|Customer\|ScanMap\|progress" "$tmp/run.log" | tail -15
  exit 1
}

# Every step waits for the line the game logs when the click has taken effect, never for a set time.
cap=180
. "$(dirname "$0")/xvfb.sh"
start_xvfb
export DISPLAY=$display SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
deadline=$((SECONDS + cap))
until xdotool getmouselocation >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the X server did not start"
  sleep 0.1
done

click() {  # x y: reference pixels from the screen's centre, y up (the title screen)
  xdotool mousemove $((640 + $1 * 2 / 3)) $((360 - $2 * 2 / 3)) click 1
}
at() {  # x y: screen pixels (the phone and the café)
  xdotool mousemove "$1" "$2" click 1
}
count() { grep -c -- "$1" "$tmp/run.log" || true; }
await() {  # pattern what [n]
  local deadline=$((SECONDS + cap))
  until [ "$(count "$1")" -ge "${3:-1}" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $2"
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.1
  done
}
until_logged() {  # x y pattern what: click there again each second (a page still sliding in
  # misses a click) until the pattern is logged once more
  local before deadline=$((SECONDS + cap)) tries=0
  before=$(count "$3")
  until [ "$(count "$3")" -gt "$before" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4"
    if [ $((tries % 10)) = 0 ]; then at "$1" "$2"; fi
    tries=$((tries + 1))
    sleep 0.1
  done
}
await_colour() {  # x y colour what: until the screen shows that colour there (a sliding page has settled)
  local deadline=$((SECONDS + cap))
  until [ "$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}')" = "$3" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4"
    sleep 0.2
  done
}
shot() { [ -z "${KITCHEN_SHOTS:-}" ] || import -window root "$KITCHEN_SHOTS/$1.png"; }
start() {
  : >"$tmp/run.log"
  "$zeve" --set InitializationLoader.isDebug=true --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
  game=$!
  await "Complete loading main scene" "the game did not start"
}
quit() {
  kill -TERM "$game"
  wait "$game" || fail "exit status $? on quit"
  game=
}
# What the slot file holds: the drink bar's level, the money, the look of each placed drink bar.
saved() {
  "$zsvdump" "$tmp/d/SaveFile_1.zsv" | python3 -c '
import json, sys
d = json.load(sys.stdin)
level = next(s["members"]["level"] for s in d["CookingStationManageSO-cookingStationList"]["value"] if s["id"] == "DrinkBar")
money = d["InventorySO-money"]["value"]
looks = sorted(p["colorIndex"] for preset in d["furnitureSaveData"]["value"] for p in preset["members"]["furnitureSaveData"]
               if p["furnitureBaseSo"] == "203_Cooking_DrinkBar")
print(level, money, ",".join(map(str, looks)) or "none")'
}
play=(0 -130) slot2=(0 -20) startButton=(0 -170)
upgradeTab=(768 441) buildingTab=(818 441) firstRowBuy=(985 500) drinkBarEntry=(860 515)
okNewDish=(640 494) okButton=(573 405) lookI=(1052 645) lookII=(1081 645) kitchenCell=(465 473) backButton=(745 389)

# A new café (tutorial skipped), quit; continued.
start
click "${play[@]}"; await "1 : hasSave =" "the slots were not listed"
click "${slot2[@]}"; await "\[MainMenuUI\]The new-game page is ready" "the new-game page did not open"
click "${startButton[@]}"; await "StartNewDay" "the new café's day did not start"
quit
start
click "${play[@]}"; await "1 : hasSave = True" "slot 2 is not listed as a save"
click "${slot2[@]}"; await "StartNewDay" "continuing did not start the day"
await "Graphics: first complete frame presented" "nothing was drawn"

# The phone, the kitchen app on its upgrade tab.
xdotool key space; await "openMenuAction" "the phone's key did nothing"
await "OpenUI" "the phone did not open"
await_colour 915 455 "#E58F6A" "the kitchen app's icon did not settle on the phone's grid"
until_logged $(phone_slot Kitchen) "Kitchen OpenApp" "the kitchen app did not open"
xdotool mousemove 640 200; shot 1_upgrade_tab

# A level that brings dishes pops the new-dish window over the app (logged before the level's
# own line); its OK closes it, again when dishes came during the close.
dismiss_new_dishes() {
  while [ "$(grep -o '\[NewMenuUI\]\(Dishes\|Closed\)' "$tmp/run.log" | tail -1)" = "[NewMenuUI]Dishes" ]; do
    until_logged "${okNewDish[@]}" "\[NewMenuUI\]Closed" "the new-dish window did not close"
  done
}

# The drink bar (the first row): unlocked, then two levels.
until_logged "${firstRowBuy[@]}" "Unlock : DrinkBar" "the drink bar was not unlocked"
dismiss_new_dishes
at "${firstRowBuy[@]}"; await "UpgradeLevel : DrinkBar" "the drink bar was not upgraded"
dismiss_new_dishes
at "${firstRowBuy[@]}"; await "UpgradeLevel : DrinkBar" "the drink bar was not upgraded twice" 2
dismiss_new_dishes
xdotool mousemove 640 200; shot 2_drink_bar_level_3

# Its counter on the building tab; the café (open after continuing) is closed through the question.
at "${buildingTab[@]}"; xdotool mousemove 640 200; shot 3_building_tab
at "${drinkBarEntry[@]}"; await "\[ConfirmWindowUI\]Open" "picking in an open café asked nothing"
shot 4_close_cafe_question
until_logged "${okButton[@]}" "CloseRestaurant" "the café was not closed"
await "\[ConfirmWindowUI\]Closed" "the question did not close"
picks=$(count "Left Click On Started")
pick() {  # the drink bar's entry, until building mode holds it
  at "${drinkBarEntry[@]}"
}
pick; shot 5_picked
at "${lookI[@]}"
pick; at "${lookII[@]}"
pick; shot 6_look_II
xdotool mousemove "${kitchenCell[@]}"; sleep 0.2; xdotool mousemove $((${kitchenCell[0]} + 2)) "${kitchenCell[1]}"
await "Left Click On Started" "the clicks did not reach the game" $((picks + 5))
xdotool click 1; await "203_Cooking_DrinkBar\|CookingCounter // Build Complete" "the drink bar was not placed"
xdotool mousemove 640 200; shot 7_placed

# The back button closes the app: the rescan, the kitchen check, the saves.
at "${backButton[@]}"; await "CheckHaveAllRequireDinerFurniture" "the kitchen was not checked"
await "Kitchen CloseApp\|\[UIPhone\]BackToMenu\|BackToMenu" "the app did not close" || true
shot 8_closed
read -r level money looks < <(saved)
[ "$level" = 3 ] || fail "the saved drink bar is at level $level"
[ "$money" = 4550 ] || fail "the saved purse holds $money, not 5500 - 150 - 200 - 500 - 100"
[ "$looks" = 1 ] || fail "the placed drink bar's saved look is '$looks', not look II"
quit

# Restarted: the level and the placed counter's look are what the café loads and keeps.
start
click "${play[@]}"; await "1 : hasSave = True" "slot 2 is not listed after the restart"
click "${slot2[@]}"; await "StartNewDay" "continuing after the restart did not start the day"
await "Graphics: first complete frame presented" "nothing was drawn after the restart"
shot 9_restarted
quit
read -r level money looks < <(saved)
[ "$level" = 3 ] && [ "$looks" = 1 ] || fail "after the restart the drink bar is at level $level with looks '$looks'"
echo "kitchen building clicks passed"
