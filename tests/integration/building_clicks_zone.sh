#!/usr/bin/env bash
# The zone expansion window and the zone app in a real window under Xvfb, driven only by mouse
# clicks and drags (xdotool), from a fresh data folder: a new café; the right expansion sign opens
# the window; the diner's upgrade asks to close the open café, then widens it for 1000; the zone
# app paints a wall style over the diner's wall, its variant 2 beside it, and the eyedropper on a
# floor cell picks that floor on the floor tab; the app closes; a restart keeps width and tiles.
#   building_clicks_zone.sh ZEVE ZSVDUMP [SHOTS]   (SHOTS: a folder to keep the screenshots in)
set -euo pipefail
. "$(dirname "$0")/phone_slot.sh"
zeve=$1
zsvdump=$2
shots=${3:-}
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

# Every step waits for the line the game logs when the click has taken effect, never for a set time.
cap=180  # seconds any one wait may take on a loaded machine
. "$(dirname "$0")/xvfb.sh"
start_xvfb
export DISPLAY=$display SDL_AUDIODRIVER=dummy
# The X server's GL driver keeps a few allocations for the whole process; the game's own leaks are
# caught by the unit tests' sanitizer runs.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
deadline=$((SECONDS + cap))
until xdotool getmouselocation >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the X server did not start"
  sleep 0.1
done

# Screen pixels of the 1280 x 720 window the game fills.
click() { xdotool mousemove "$1" "$2" click 1; }
wclick() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool click 1; }  # a world cell, seen before the press
# A drag's steps are paced a few frames apart so the game sees the pointer over each cell before
# the button changes (pacing the input, not waiting for a state).
drag() {  # x0 y0 x1 y1: pressed at the first cell, moved over the row, released at the last
  local x
  xdotool mousemove "$1" "$2"; sleep 0.3
  xdotool mousedown 1; sleep 0.3
  for x in $(seq "$1" 12 "$3"); do xdotool mousemove "$x" "$4"; sleep 0.1; done
  xdotool mousemove "$3" "$4"; sleep 0.3
  xdotool mouseup 1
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
retry() {  # x y pattern what: clicks until the pattern is logged
  local deadline=$((SECONDS + cap)) seen
  seen=$(count "$3")
  until [ "$(count "$3")" -gt "$seen" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$4"
    click "$1" "$2"
    local wait=$((SECONDS + 2))
    until [ "$(count "$3")" -gt "$seen" ] || [ "$SECONDS" -ge "$wait" ]; do sleep 0.1; done
  done
}
shot() { [ -z "$shots" ] || { mkdir -p "$shots"; import -window root "$shots/$1.png"; }; }
start() {
  : >"$tmp/run.log"
  "$zeve" --set InitializationLoader.isDebug=true --set BuildingSystem.showDebug=true --data-dir "$tmp/d" "$@" >>"$tmp/run.log" 2>&1 &
  game=$!
  await "StartNewDay" "the café's day did not start"
  await "Graphics: first complete frame presented" "nothing was drawn"
}
quit() {
  kill -TERM "$game"
  wait "$game" || fail "exit status $? on quit"
  game=
}
saved() {  # python expression on the slot file's JSON `s`
  "$zsvdump" --data-dir "$tmp/d" 0 | python3 -c "import json,sys; s=json.load(sys.stdin); print($1)"
}

sign=(1213 405) diner=(846 476) upgrade=(1094 536) yes=(573 404) back=(745 389) close=(1228 389)
plankStyle=(960 612) variant3=(1158 628) copy=(777 590)
wall=(590 335) wallEnd=(640 335) besideWall=(660 335) besideWallEnd=(700 335) floorCell=(600 470)

# 1. A new café; the right sign opens the expansion window; the diner's upgrade first asks to
# close the open café, then widens the diner for 1000.
start --new-game
shot 0-new-cafe
click "${sign[@]}"
await "ExpandZone OpenApp" "the sign did not open the expansion window"
click "${diner[@]}"
await "\[ExpandZoneUI\]Chose zone 0" "the diner's button chose nothing"
shot 1-window-diner-chosen
click "${upgrade[@]}"
await "\[ConfirmWindowUI\]Open: The café must be closed" "the open café was not asked to close"
click "${yes[@]}"
await "CloseRestaurant" "the café did not close"
# The close runs behind a screen transition that takes the clicks until it has faded: the upgrade
# is pressed again until the widening is logged.
retry "${upgrade[@]}" "\[ExpandZoneUI\]Zone 0 widened to level 1" "the upgrade did not widen the diner"
# The camera follows the pieces six columns (2.88) toward the world's left, so the café stays
# where it was on screen and the new columns come in at the diner's far end.
follow=$(grep -o "\[CameraController\]Follows 6 columns: x [-0-9.]* -> [-0-9.]*" "$tmp/run.log" | tail -1)
[ -n "$follow" ] || fail "the camera did not follow the widened diner"
python3 -c "import sys; a, b = float(sys.argv[1]), float(sys.argv[2]); sys.exit(abs(b - a + 2.88) > 0.01)" \
  $(echo "$follow" | awk '{ print $5, $7 }') || fail "the camera moved otherwise than six columns: $follow"
shot 2-diner-widened

# 2. The zone app: a wall style over the diner's wall, its third variant beside it, then the
# eyedropper on a floor cell.
click "${back[@]}"
await "ExpandZone CloseApp" "the back button did not close the window"
click $(phone_slot Zone)
await "\[UIZone\]The wall tab is shown" "the zone app did not open on the wall tab"
click "${plankStyle[@]}"
await "\[UIZone\]Picked " "no wall style was picked"
picked=$(grep -o "\[UIZone\]Picked [^ ]*" "$tmp/run.log" | tail -1 | cut -d' ' -f2)
drag "${wall[@]}" "${wallEnd[@]}"
await "Paid [0-9]* for" "painting the wall paid nothing"
shot 3-wall-painted
# A stroke ends the tool: the style is picked again and its panel's third variant chosen.
click "${plankStyle[@]}"
await "\[UIZone\]Picked " "the style was not picked again" 2
click "${variant3[@]}"
await "takes variant 2" "the third variant was not chosen"
drag "${besideWall[@]}" "${besideWallEnd[@]}"
await "Paid [0-9]* for" "painting beside it paid nothing" 2
shot 4-variant-painted
click "${copy[@]}"
wclick "${floorCell[@]}"
await "\[UIZone\]The floor tab is shown" "the eyedropper did not open the floor tab"
await "\[UIZone\]Picked " "the eyedropper picked nothing" 3
shot 5-eyedropper-floor
click "${close[@]}"
await "Zone CloseApp" "the close button did not close the zone app"
quit

# The new café's 5500, less 1000 for the step and what each stroke paid per column.
money=$(saved 's["InventorySO-money"]["value"]')
paint=$(grep -o "Paid [0-9]* for" "$tmp/run.log" | awk '{ t += $2 } END { print t + 0 }')
echo "saved: money $money after 1000 for the step and $paint for painting with $picked"
[ "$money" = $((5500 - 1000 - paint)) ] || fail "the money does not add up ($money)"

# 3. Restart: the wider diner and the painted tiles are back.
"$zsvdump" --data-dir "$tmp/d" 0 >"$tmp/before.json"
start --continue
shot 6-after-restart
quit
"$zsvdump" --data-dir "$tmp/d" 0 >"$tmp/after.json"
python3 - "$tmp/before.json" "$tmp/after.json" <<'EOF' || fail "the restart lost the width or the tiles"
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:3])
def grid(s):
    out = []
    def walk(v):
        if isinstance(v, dict):
            if "gridSizeX" in v: out.append(v["gridSizeX"])
            if "tileSaveData" in v: out.append(json.dumps(v["tileSaveData"], sort_keys=True))
            for w in v.values(): walk(w)
        elif isinstance(v, list):
            for w in v: walk(w)
    walk(s)
    return out
b, a = grid(before), grid(after)
assert 16 in b, "the diner is not 16 columns wide in the save: %s" % [x for x in b if isinstance(x, int)]
assert b == a, "the zones or tiles differ after the restart"
variants = set()
def colours(v):
    if isinstance(v, dict):
        if "tileColorIndex" in v: variants.add(v["tileColorIndex"])
        for w in v.values(): colours(w)
    elif isinstance(v, list):
        for w in v: colours(w)
colours(after)
assert 2 in variants, "no tile of variant 2 was saved"
print("widths", [x for x in b if isinstance(x, int)], "tile variants", sorted(variants))
EOF
echo "zone clicks passed"
