#!/usr/bin/env bash
# The diner building app in a real window under Xvfb, driven by keys and mouse clicks (xdotool),
# on a café made headless and then continued (its day begun, so open):
#   1. Space opens the phone; the diner app opens with no tool; Move asks whether to close the
#      café, and OK closes it; back closes the app.
#   2. Opened again on the really closed café, the app starts with Move on (greyed); a tab; the
#      pointer over a slot; a table onto a free cell (money down); a chair beside it, then V and a
#      click on the chair (refund); back (rescan, the layout check, the phone's grid again).
#   3. A restart: the table stands, and the purse paid for it alone.
#   4. The collection book, at the end of the scrolled grid: every tab; next, last and first on the
#      furniture; "zvc " typed into the dish search (no tool starts, the phone stays open); the
#      round table in its third colour; back; the diner app picks the round table in that colour.
#   building_clicks.sh ZEVE ZSVDUMP [SHOTS_DIR]   SHOTS_DIR: keep a screenshot of every step there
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
fail() {
  echo "FAIL: $*"
  [ -n "$game" ] && shot zz-failed
  [ -f "$tmp/run.log" ] && grep -v "progress =" "$tmp/run.log" | tail -25
  exit 1
}

# Every step waits for the line the game logs once the key or click has taken effect.
cap=180
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
short=(--set InitializationLoader.isDebug=true --set TimeCircleManager.preparationDuration=600)

# 0. A new café, made without a window and saved to slot 0.
"$zeve" --headless "${short[@]}" --new-game --frames 120 --data-dir "$tmp/d" >"$tmp/new.log" 2>&1 ||
  { tail -20 "$tmp/new.log"; fail "the headless new game failed"; }
[ -f "$tmp/d/SaveFile_0.zsv" ] || fail "the new café was not saved"
# The pieces of a kind in the saved layout.
pieces() { "$zsvdump" --data-dir "$tmp/d" 0 | grep -c "\"furnitureBaseSo\": \"$1\"" || true; }
money() { "$zsvdump" --data-dir "$tmp/d" 0 | grep -A2 '"InventorySO-money"' | grep -o '"value": [0-9]*' | grep -o '[0-9]*$'; }
tables0=$(pieces 101_Table_Round)
chairs0=$(pieces 111_Chair_Wood)
money0=$(money)
price=$(python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(next(a['fields']['price'] for a in d['assets'] if a['name']=='101_Table_Round'))" \
  "$(dirname "$0")/../../Data/Assets/Furniture/Furniture.json")

. "$(dirname "$0")/xvfb.sh"
start_xvfb
export DISPLAY=$display
deadline=$((SECONDS + cap))
until xdotool getmouselocation >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the X server did not start"
  sleep 0.1
done

# The interface is laid out for 1920 x 1080; the window fills the 1280 x 720 screen.
at() { xdotool mousemove $((640 + $1 * 2 / 3)) $((360 - $2 * 2 / 3)); }  # reference pixels from the centre, y up
click() { at "$1" "$2"; xdotool click 1; }
key() { xdotool key "$1"; }
count() { grep -c -- "$1" "$tmp/run.log" || true; }
await() {  # pattern what [n]: until the log holds n lines (1 unless told) with the pattern
  local deadline=$((SECONDS + cap))
  until [ "$(count "$1")" -ge "${3:-1}" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $2"
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    sleep 0.1
  done
}
clickUntil() {  # pattern what x y: clicks until the log holds the pattern (the phone's slide may still
  # be carrying the control in; a click that missed it lands on the open air beside the café)
  local deadline=$((SECONDS + cap)) n
  n=$(count "$1")
  until [ "$(count "$1")" -gt "$n" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before this: $2"
    [ "$SECONDS" -lt "$deadline" ] || fail "$2"
    click "$3" "$4"
    local tick=$((SECONDS + 2))
    until [ "$(count "$1")" -gt "$n" ] || [ "$SECONDS" -ge "$tick" ]; do sleep 0.1; done
  done
}
shot() {  # name: the screen as it is now, when asked to keep them
  [ -n "$shots" ] && command -v xwd >/dev/null && command -v convert >/dev/null || return 0
  mkdir -p "$shots"
  sleep 0.5  # only for the picture: the fade of what the last step opened
  xwd -root -silent -display "$display" | convert xwd:- "$shots/$1.png" || true
}
start() {
  : >"$tmp/run.log"
  "$zeve" "${short[@]}" --continue --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
  game=$!
  await "Complete loading main scene" "the game did not start"
  await "StartNewDay" "continuing did not start the day"
}
quit() {
  kill -TERM "$game"
  wait "$game" || fail "exit status $? on quit"
  game=
}

# Reference pixels (from the screen's centre, y up) of what the steps press.
backButton=(157 -42)
moveTool=(280 -405)
firstTab=(195 -117)    # tables and chairs
carpetTab=(409 -117)
firstSlot=(235 -240)   # the round table
chairSlot=(520 -240)   # the wooden chair
tableCell=(-45 -165)   # a free diner floor cell in the front row
chairCell=(-72 -165)   # the cell left of it
swatch2=(432 76)       # the panel's second and third colours of the piece being placed
swatch3=(496 76)
yes=(-100 -66)

# 1. The continued café is open: the app starts no tool, and a tool asks to close the café first.
start
shot 00-continued
key space
await "info: OpenUI" "Space did not open the phone"
shot 01-phone
clickUntil "\[UIBuilding\]Open while the café is open" "the diner app did not open" $(phone_slot_ref DinerBuilding)
[ "$(count "\[UIBuilding\]Tool")" = 0 ] || fail "a tool started on an open café"
shot 02-app-open-cafe
clickUntil "\[ConfirmWindowUI\]Open" "Move asked nothing on an open café" "${moveTool[@]}"
shot 03-close-question
# The window's buttons wake once it has scaled in.
clickUntil "\[ConfirmWindowUI\]Closed" "the question did not close on OK" "${yes[@]}"
await "= CloseRestaurant =" "OK did not close the café"
[ "$(count "\[UIBuilding\]Tool")" = 0 ] || fail "a tool started with the OK"
shot 04-cafe-closed
# The close's screen transition may still be uncovering the phone: pressed again until it went.
clickUntil "\[UIBuilding\]Closed" "back did not close the app" "${backButton[@]}"

# 2. Furnishing the really closed café.
clickUntil "\[UIBuilding\]Open$" "the diner app did not open again" $(phone_slot_ref DinerBuilding)
await "\[UIBuilding\]Tool Move on" "the app did not open with Move on"
shot 05-app-move
click "${carpetTab[@]}"
shot 06-carpets
click "${firstTab[@]}"
at "${firstSlot[@]}"
shot 07-hover
click "${firstSlot[@]}"
await "\[UIBuilding\]Placing 101_Table_Round" "the first slot did not pick the round table"
# Two colours of its palette, one after the other: the piece being placed takes the last.
clickUntil "\[ColorSelectFurnitureSlot\]Colour 1 of 101_Table_Round" "the panel's second colour was not chosen" "${swatch2[@]}"
shot 08a-colour-2
clickUntil "\[ColorSelectFurnitureSlot\]Colour 2 of 101_Table_Round" "the panel's third colour was not chosen" "${swatch3[@]}"
at "${tableCell[@]}"
shot 08-table-preview
# The preview must have reached the cell before the click places it: clicked again until it did.
clickUntil "Table // Build Complete" "the table was not placed" "${tableCell[@]}"
shot 09-table-placed
click "${chairSlot[@]}"
await "\[UIBuilding\]Placing 111_Chair_Wood" "the chair's slot did not pick it"
at "${chairCell[@]}"
clickUntil "Chair // Build Complete" "the chair was not placed" "${chairCell[@]}"
shot 10-chair-placed
key v
await "\[UIBuilding\]Tool Sell on" "V did not switch to selling"
click "${chairCell[@]}"
shot 11-chair-sold
click "${backButton[@]}"
await "1.ScanMap" "back did not rescan"
await "\[UIBuilding\]Closed" "the app did not close after its rescan" 2
shot 12-back
quit
[ "$(pieces 101_Table_Round)" -eq $((tables0 + 1)) ] || fail "the save holds $(pieces 101_Table_Round) round tables, wanted $((tables0 + 1))"
[ "$(pieces 111_Chair_Wood)" -eq "$chairs0" ] || fail "the sold chair is still saved"
[ "$(money)" -eq $((money0 - price)) ] || fail "the purse went from $money0 to $(money); the table costs $price and the chair came back"

# 3. A restart: the table stands.
start
shot 13-restart
quit
[ "$(pieces 101_Table_Round)" -eq $((tables0 + 1)) ] || fail "the restart lost the table"

# 4. The collection book, below the grid's first rows: its down arrow brings the slot up; the wheel
# takes the grid back to the top afterwards.
grid=(450 -285)
bookTabs=(182 242 302 362 422 482)  # dishes, farm, stations, furniture, styles, outfits
bookTabY=-115
bookFirst=(430 -406)
bookNext=(604 -406)
bookLast=(652 -406)
bookSearch=(272 -406)
bookEntry=(247 -202)  # the tab's first entry (the round table on the furniture tab)
bookColour3=(7 -342)  # the panel's third palette
scrollGrid() {  # 4 up, 5 down (reference pixels of the grid)
  at "${grid[@]}"
  for _ in 1 2 3 4 5 6; do xdotool click "$1"; sleep 0.05; done
}
start
key space
await "info: OpenUI" "Space did not open the phone"
clickUntil "\[IndexUI\]Open" "the book did not open" $(phone_slot_ref Index)
shot 14-book
for i in 1 2 3 4 5 0; do
  clickUntil "\[IndexUI\]Tab Tab" "tab $i did not open" "${bookTabs[$i]}" "$bookTabY"
done
[ "$(count "\[IndexUI\]Tab Tab")" -ge 6 ] || fail "not every tab opened"
shot 15-book-dishes
clickUntil "\[IndexUI\]Tab TabFurniture" "the furniture tab did not open" "${bookTabs[3]}" "$bookTabY"
clickUntil "\[IndexUI\]Page 2/4 of TabFurniture" "next did not turn the page" "${bookNext[@]}"
clickUntil "\[IndexUI\]Page 4/4 of TabFurniture" "last did not reach the last page" "${bookLast[@]}"
clickUntil "\[IndexUI\]Page 1/4 of TabFurniture" "first did not come back" "${bookFirst[@]}"
shot 16-book-first-page
clickUntil "\[IndexUI\]Tab TabDish" "the dish tab did not open" "${bookTabs[0]}" "$bookTabY"
click "${bookSearch[@]}"
tools=$(count "\[UIBuilding\]Tool")
xdotool type --delay 80 "zvc "
await '\[IndexUI\]Search "zvc ": 0 shown' "the search did not take the typed letters"
[ "$(count "\[UIBuilding\]Tool")" = "$tools" ] || fail "typing in the search started a tool"
[ "$(count "\[IndexUI\]Closed")" = 0 ] || fail "typing in the search closed the book or the phone"
shot 17-book-search
clickUntil "\[IndexUI\]Tab TabFurniture" "the furniture tab did not open again" "${bookTabs[3]}" "$bookTabY"
click "${bookEntry[@]}"
clickUntil "\[ColorSelectFurnitureIndexSlot\]Colour 2 of 101_Table_Round" "the book's third colour was not chosen" "${bookColour3[@]}"
shot 18-book-colour
clickUntil "\[IndexUI\]Closed" "back did not close the book" "${backButton[@]}"
scrollGrid 4
clickUntil "\[UIBuilding\]Open while the café is open" "the diner app did not open after the book" $(phone_slot_ref DinerBuilding)
clickUntil "\[ConfirmWindowUI\]Open" "Move asked nothing on an open café" "${moveTool[@]}"
clickUntil "\[ConfirmWindowUI\]Closed" "the question did not close on OK" "${yes[@]}"
await "= CloseRestaurant =" "OK did not close the café"
click "${firstTab[@]}"
clickUntil "\[UIBuilding\]Placing 101_Table_Round" "the first slot did not pick the round table" "${firstSlot[@]}"
grep -q "\[UIBuilding\]Placing 101_Table_Round in colour 2" "$tmp/run.log" || fail "the diner app placed the table in another colour than the book's"
shot 19-diner-colour
quit
echo "building clicks passed"
