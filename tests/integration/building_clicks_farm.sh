#!/usr/bin/env bash
# The farm app in a real window under Xvfb, driven only by mouse clicks (xdotool), on a new café
# (tutorial skipped) while it is open: the phone from the HUD, the farm app, the grain tab's
# wheat, a 3 x 2 rectangle dragged on free farm cells (six plots for six prices), the hover's
# grow time, a hen, the close (no rescan); then a restart keeps the plots and the hen.
#   building_clicks_farm.sh ZEVE ZSVDUMP [SHOTS_DIR]   (screenshots kept in SHOTS_DIR when given)
set -euo pipefail
. "$(dirname "$0")/phone_slot.sh"
zeve=$1 zsvdump=$2 shots=${3:-}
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
# time (see title_clicks.sh).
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

# Screen pixels of the 1280 x 720 window, the phone docked right.
count() { grep -c -- "$1" "$tmp/run.log" || true; }
await() {  # pattern what [n]
  local deadline=$((SECONDS + cap))
  until [ "$(count "$1")" -ge "${3:-1}" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $2"
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.1
  done
}
# A click that waits for its line; pressed again only when the line has not come two seconds on
# (a slot pressed while the phone still slides is lost).
press_until() {  # x y pattern what
  local deadline=$((SECONDS + cap)) before next=0
  before=$(count "$3")
  until [ "$(count "$3")" -gt "$before" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4"
    if [ "$SECONDS" -ge "$next" ]; then
      xdotool mousemove "$1" "$2" click 1
      next=$((SECONDS + 2))
    fi
    sleep 0.1
  done
}
shot() { [ -z "$shots" ] || { mkdir -p "$shots"; import -window root "$shots/$1.png"; }; }
start() {
  : >"$tmp/run.log"
  "$zeve" --set InitializationLoader.isDebug=true --data-dir "$tmp/d" "$@" >>"$tmp/run.log" 2>&1 &
  game=$!
  await "StartNewDay" "the café's day did not start"
}
quit() {
  kill -TERM "$game"
  wait "$game" || fail "exit status $? on quit"
  game=
}
dump() { "$zsvdump" "$tmp/d/SaveFile_0.zsv" >"$tmp/$1.txt" || fail "the save does not read"; }
money() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["InventorySO-money"]["value"])' "$tmp/$1.txt"; }
kinds() { grep -o '"801_Plant_Wheat"\|"807_Animal_Hen"' "$tmp/$1.txt" | sort | uniq -c | tr -s ' '; }
phone=(1220 648) firstEntry=(828 505) landTab=(985 441) closeApp=(1228 388)

# 1. A new café in slot 1, its first day open.
start --new-game
dump before
moneyBefore=$(money before)
await "Complete loading main scene" "the game did not load"
press_until "${phone[@]}" "^info: OpenUI$" "the phone did not open"
press_until $(phone_slot UIBuildingFarm) "UIBuildingFarm OpenApp" "the farm app did not open"
await "\[UIBuildingFarm\]Tab 0" "the farm app did not open on its first tab"
shot 1_farm_app

# 2. Wheat, then a 3 x 2 rectangle over the farm's two top rows, leftmost three columns.
press_until "${firstEntry[@]}" "\[UIBuildingFarm\]Picked 801_Plant_Wheat" "wheat was not picked"
# The tool reads the pointer once a frame: each move is held a few frames before the next event.
pace() { sleep 0.4; }
xdotool mousemove 143 408; pace
xdotool mousedown 1; pace
xdotool mousemove 175 420; pace
xdotool mousemove 207 430; pace
xdotool mouseup 1
await "BuildingSystem // Build Complete" "the rectangle planted nothing" 6
[ "$(count "BuildingSystem // Build Complete")" = 6 ] || fail "the rectangle did not plant six plots"
shot 2_planted
xdotool mousemove "${firstEntry[@]}"
await "\[DescriptionInFarm\]801_Plant_Wheat grows in 1m : 0s" "the hover showed no grow time"
shot 3_hover

# 3. A hen on a free cell of the bottom row.
press_until "${landTab[@]}" "\[UIBuildingFarm\]Tab 4" "the land animals' tab did not open"
press_until "${firstEntry[@]}" "\[UIBuildingFarm\]Picked 807_Animal_Hen" "the hen was not picked"
xdotool mousemove 239 474; pace
xdotool mousedown 1; pace
xdotool mouseup 1
await "BuildingSystem // Build Complete" "the hen was not placed" 7
shot 4_hen
scans=$(count "1.ScanMap")
press_until "${closeApp[@]}" "\[UIBuildingFarm\]Closed" "the farm app did not close"
[ "$(count "1.ScanMap")" = "$scans" ] || fail "closing the farm app rescanned the path graph"
shot 5_closed
quit
dump after
[ "$(money after)" = $((moneyBefore - 6 * 20 - 150)) ] || fail "money went from $moneyBefore to $(money after), not down by six plots and a hen"
[ "$(kinds after)" != "$(kinds before)" ] || fail "the save holds no new farm item"

# 4. A restart keeps them.
start --continue
quit
dump again
[ "$(kinds again)" = "$(kinds after)" ] || fail "the restart lost farm items: $(kinds after) then $(kinds again)"
[ "$(money again)" = "$(money after)" ] || fail "the restart changed the money"
echo "farm building clicks passed"
