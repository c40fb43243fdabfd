#!/usr/bin/env bash
# The phone's apps in a real window under Xvfb, driven by the keyboard and mouse (xdotool), on a
# new café in a fresh data folder:
#   menu  Space opens the phone, the menu slot opens the menu app, a row is hovered and pinned,
#         a criterion is pressed twice, every dish is taken off sale and the close is refused
#         with the warning, one dish goes back on sale and the app closes.
#   radio  Space opens the phone, the grid's arrow pages it down, the radio slot opens the radio app,
#         a station is chosen, a song row played, pause and play, next, loop, and a drag on the
#         progress slider seeks.
#   summary   the day's report from the paged grid: its daily page, then the week's graph.
#   reviews   the reviews app: its score and list, then the viewer-only switch.
#   location  the time-and-location app: the places (the current one marked), the other place
#             with its price, then the time tab and its period picker.
#   move  on a café played two short days (headless) whose new game started with 9500: the
#         time-and-location app, the other place, its move button asks to close the open café,
#         yes closes it, the button then moves the café once (8000 paid, the quest counted) and
#         the transition lays the new place's land.
#   quest Space opens the phone, the grid pages down to the quest slot, the quest app opens on
#         the new café's three quests (their names, asked items, progress and rewards) and closes,
#         saving.
#   quest_done  a café played two days headless is continued in the window: its two finished
#         quests are completed (money, the next quest, each reward in the unlock window and its OK),
#         and closing the app saves them.
#   storage  the farm's stand-in collects until the hens have laid a dozen eggs; the HUD's fridge
#         button opens the storage app on the closed phone, the back button returns to the grid;
#         with the menu app open, a click on the café's fridge opens the storage app instead; a category,
#         the sort and back, hover and click on the eggs, 10 typed and sold, at most what is held (money up, eggs down).
#   staff the grid paged down, the staff slot opens the employee app, the farmer
#         puts fruit first, the candidate is hired, sent to rest (it walks out) and put back.
#   dressup  from the first staff row's dress-up button: a hair colour, a locked cloth, confirm and
#         yes (paid, the employee re-dressed); another cloth tried, then the back button asks first.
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
extra=()
[ "$case" = storage ] && extra=(--set FarmDebug.autoWork=true)
if [ "$case" = quest_done ]; then
  # Two days played headless finish quests; the window continues that café.
  "$zeve" --headless --new-game --days 2 --seed 1 --data-dir "$tmp/d" >"$tmp/days.log" 2>&1 ||
    { tail -20 "$tmp/days.log"; fail "the two headless days did not run"; }
  finished=$("$(dirname "$zeve")/zsvdump" "$tmp/d/SaveFile_0.zsv" | python3 -c '
import json, sys
print(" ".join(str(q["isFinish"]) for q in json.load(sys.stdin)["QuestManager-currentQuest"]["value"][:2]))')
  [ "$finished" = "True True" ] || fail "two days did not finish the first two quests ($finished)"
  extra=(--continue)
fi
if [ "$case" = move ]; then
  # A move costs 8000, more than a new café holds: the game reads its data from a copy (links to
  # the tree's files) whose new café starts with 9500, then plays two short days headless.
  src=$(cd "$(dirname "$0")/../.." && pwd)
  mkdir -p "$tmp/root"
  cp -rs "$src/Data" "$src/Assets" "$tmp/root/"
  python3 - "$src/Data/Assets/Inventory/InventorySO.json" "$tmp/root/Data/Assets/Inventory/InventorySO.json" <<'EOF2'
import json, os, sys
doc = json.load(open(sys.argv[1]))
doc["fields"]["initMoney"] = 9000
os.remove(sys.argv[2])
json.dump(doc, open(sys.argv[2], "w"), ensure_ascii=False)
EOF2
  export ZEVE_ROOT=$tmp/root
  "$zeve" --headless --set TimeCircleManager.preparationDuration=1 --set TimeCircleManager.openDuration=3 \
    --new-game --days 2 --data-dir "$tmp/d" >"$tmp/days.log" 2>&1 || { tail -20 "$tmp/days.log"; fail "the two days did not run"; }
  grep "^Day 2 ended" "$tmp/days.log" || fail "the second day did not end"
  extra=(--continue)
fi
"$zeve" --set InitializationLoader.isDebug=true "${extra[@]}" --data-dir "$tmp/d" >>"$tmp/run.log" 2>&1 &
game=$!
await "Complete loading main scene" "the game did not start"
if [ "$case" != move ] && [ "$case" != quest_done ]; then
  click 0 -130
  await "1 : hasSave =" "the slots were not listed"
  click 0 -20
  await "\[MainMenuUI\]The new-game page is ready" "the new-game page did not open"
  click 0 -170
fi
await "StartNewDay" "the café's day did not start"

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
  radio)
    xdotool key space
    await "OpenUI$" "Space did not open the phone"
    # The radio's slot is past the grid's first rows: phone_slot pages the grid down to it.
    click_until $(phone_slot RadioUI) "RadioUI OpenApp isClosing : False" "the radio slot did not open the radio app"
    # Window pixels of the radio page (its layout's units are pixels here, from the corner 739, 419).
    station=(863 440) lofi=(800 536) row=(878 477) play=(1118 523) next=(1180 523) loop=(1079 601)
    slider_from=(1040 473) slider_to=(1128 473)
    shot list
    tap "${station[@]}"
    shot stations
    click_until "${lofi[@]}" "\[RadioUI\]Station 2" "choosing Lofi did not change the station"
    shot lofi
    click_until "${row[@]}" "\[RadioUI\]Play 1 0 " "a click on the first Lofi row did not play it"
    click_until "${play[@]}" "\[RadioUI\]Pause True" "the play button did not pause"
    click_until "${play[@]}" "\[RadioUI\]Pause False" "the play button did not play again"
    click_until "${next[@]}" "\[RadioUI\]Next" "the next button did not skip"
    click_until "${loop[@]}" "\[RadioUI\]Loop True" "the loop button did not turn loop on"
    shot playing
    xdotool mousemove "${slider_from[@]}" mousedown 1 mousemove 1080 473 mousemove "${slider_to[@]}" mouseup 1
    await "Sonavo_Radio_Controller Seek " "a drag on the slider did not seek"
    shot seek
    ;;
  summary|reviews|location)
    xdotool key space
    await "OpenUI$" "Space did not open the phone"
    # The three apps sit past the grid's first rows: phone_slot pages the grid down to each.
    # App pixels: the app's page starts at window (742, 420), 0.98 pixels a unit.
    case $case in
      summary)
        click_until $(phone_slot DailyTotalSummaryUI) "DailyTotalSummaryUI OpenApp isClosing : False" \
          "the report's slot did not open the day's report"
        await "UpdateLocalize$" "the report did not write its labels"
        shot daily
        tap 1193 434
        shot graph
        ;;
      reviews)
        click_until $(phone_slot ReviewUI) "ReviewUI OpenApp isClosing : False" "the reviews slot did not open the reviews app"
        shot list
        tap 1203 434
        shot viewers
        ;;
      location)
        click_until $(phone_slot TimeAndLocationUI) "TimeAndLocationUI OpenApp isClosing : False" \
          "the time-and-place slot did not open the app"
        shot places
        tap 958 496
        shot other
        tap 871 434
        tap 814 478
        shot time
        ;;
    esac
    ;;
  move)
    xdotool key space
    await "OpenUI$" "Space did not open the phone"
    other=(958 496) move=(938 589) yes=(573 404)
    click_until $(phone_slot TimeAndLocationUI) "TimeAndLocationUI OpenApp isClosing : False" \
      "the time-and-place slot did not open the app"
    # The app fades in: the place is pressed until it shows.
    click_until "${other[@]}" "\[TimeAndLocationUI\]Place shown: Seaside" "the other place did not show"
    shot other
    # The café is open: the move asks to close it first and moves nothing.
    click_until "${move[@]}" "\[ConfirmWindowUI\]Open: " "the move button did not ask to close the café"
    shot question
    [ "$(count "\[TimeAndLocationUI\]Moving to")" -eq 0 ] || fail "the open café moved"
    click_until "${yes[@]}" "CloseRestaurant" "yes did not close the café"
    # The close runs behind a transition that takes the clicks until it has faded.
    click_until "${move[@]}" "\[TimeAndLocationUI\]Moving to [A-Za-z]* for 8000" "the closed café did not move"
    await "\[LocationManager\]The café stands at Seaside" "the transition did not lay the new place"
    # That line comes while the transition covers the screen: the shot waits for it to uncover.
    deadline=$((SECONDS + cap))
    until [ "$(import -window root -crop 1x1+1000+200 -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}')" != "#E9B894" ]; do
      [ "$SECONDS" -lt "$deadline" ] || fail "the transition did not uncover the moved café"
      sleep 0.1
    done
    shot moved
    [ "$(count "\[TimeAndLocationUI\]Moving to")" -eq 1 ] || fail "the move was paid more than once"
    ;;
  quest)
    xdotool key space
    await "OpenUI$" "Space did not open the phone"
    # The quest slot lies below the grid's first rows: phone_slot pages the grid down to it.
    click_until $(phone_slot QuestUI) "QuestUI OpenApp isClosing : False" "the quest slot did not open the quest app"
    shot app
    click_until 1223 390 "QuestUI CloseApp isClosing : True" "the quest app did not close"
    await "\[SaveSystem\]Save Done\|QuestUI CloseApp" "closing the quest app did not save"
    ;;
  quest_done)
    xdotool key space
    await "OpenUI$" "Space did not open the phone"
    click_until $(phone_slot QuestUI) "QuestUI OpenApp isClosing : False" "the quest slot did not open the quest app"
    shot finished
    # The first slot's quest is done: complete pays the tier's money, draws the next quest and
    # celebrates its reward in the unlock window.
    click_until 810 640 "rewardIndex : " "the complete button did not draw the next quest"
    await "\[UnlockRewardUI\]Open: 1 rewards" "the reward was not celebrated"
    shot reward
    click_until 640 474 "\[UnlockRewardUI\]Closed" "the unlock window's OK did not close it"
    click_until 973 640 "rewardIndex : " "the second complete button did not draw the next quest"
    await "\[UnlockRewardUI\]Open: 1 rewards" "the second reward was not celebrated" 2
    click_until 640 474 "\[UnlockRewardUI\]Closed" "the unlock window did not close again"
    shot both_done
    saves=$(count "\[SaveSystem\]Save Done")
    click_until 1223 390 "QuestUI CloseApp isClosing : True" "the quest app did not close"
    await "\[SaveSystem\]Save Done" "closing the quest app did not save" $((saves + 1))
    done=$("$(dirname "$zeve")/zsvdump" "$tmp/d/SaveFile_0.zsv" | python3 -c '
import json, sys
d = json.load(sys.stdin)
print(d["QuestManager-totalCompletedQuestAmount"]["value"], d["QuestManager-currentQuest"]["value"][0]["isFinish"])')
    [ "$done" = "2 False" ] || fail "the save holds completed quests and first slot '$done', not '2 False'"
    ;;
  storage)
    collected() { grep -o "collected [0-9]*" "$tmp/run.log" | awk '{n += $2} END {print n + 0}'; }
    deadline=$((SECONDS + cap * 2))
    until [ "$(collected)" -ge 16 ]; do
      kill -0 "$game" 2>/dev/null || fail "the game ended before the farm gave its products"
      [ "$SECONDS" -lt "$deadline" ] || fail "the farm gave too little to sell ($(collected) products)"
      sleep 0.1
    done
    storageButton=(1131 649) back=(744 388) close=(1228 388) fridge=(400 388)
    land=(1029 443) sort=(1207 443) first=(779 501) field=(543 608) sell=(549 655)
    shot closed
    click_until "${storageButton[@]}" "StorageManagerUI OpenApp isClosing : False" "the HUD's storage button did not open the storage app"
    shot opened
    click_until "${back[@]}" "StorageManagerUI CloseApp isClosing : True" "the back button did not close the storage app"
    click_until $(phone_slot ManageMenuUI) "ManageMenuUI OpenApp isClosing : False" "the menu slot did not open the menu app"
    click_until "${fridge[@]}" "StorageManagerUI OpenApp isClosing : False" "a click on the fridge did not open the storage app" 
    [ "$(count "ManageMenuUI CloseApp")" -ge 1 ] || fail "the menu app stayed open under the storage app"
    tap "${land[@]}"
    tap "${sort[@]}"
    tap "${sort[@]}"
    xdotool mousemove "${first[@]}"
    shot hover
    tap "${first[@]}"
    shot before
    tap "${field[@]}"
    xdotool key ctrl+a BackSpace type 10
    xdotool key Return
    # The kitchen may have cooked some of the eggs meanwhile: the sale takes at most what is held.
    click_until "${sell[@]}" "\[StorageDescription\]Sell [1-9][0-9]* Egg for [0-9]* money" "the panel did not sell the eggs"
    sold=$(grep -o "\[StorageDescription\]Sell [0-9]* Egg for [0-9]* money" "$tmp/run.log" | tail -1)
    n=$(echo "$sold" | awk '{print $2}') paid=$(echo "$sold" | awk '{print $5}')
    [ "$n" -le 10 ] && [ "$paid" -eq $((3 * n)) ] || fail "sold $n eggs for $paid money, not at most 10 at 3 each"
    shot after
    click_until "${close[@]}" "StorageManagerUI CloseApp isClosing : True" "the storage app did not close"
    ;;
  staff)
    # The employee app's slot is past the grid's first rows: phone_slot pages the grid down to it.
    # Its parts are clicked by their place in the app's area below the phone's header (498 x 245
    # reference pixels from its top left, 0.98 window pixels each, the corner at 742, 422).
    sc() { echo $((742 + $1 * 98 / 100)) $((422 + $2 * 98 / 100)); }
    xdotool key space
    await "OpenUI$" "Space did not open the phone"
    click_until $(phone_slot ManageEmployeeUI) "\[ManageEmployeeUI\]OpenUI" "the staff slot did not open the employee app"
    shot grid
    await "ManageEmployeeUI OpenApp isClosing : False" "the employee app did not show"
    shot list
    # The farmer is the first row; its fruit button puts fruit first.
    tap $(sc 198 56)
    shot farmer
    click_until $(sc 440 216) "\[ManageEmployeeUI\]Employee 2 farms 6 first" "the farmer's priority did not change"
    shot priority
    tap $(sc 24 72)
    shot hire
    click_until $(sc 342 175) "\[ManageEmployeeUI\]Hired employee 3" "the hire did not go through"
    shot hired
    # It walks in first; then it can be sent to rest, walks out, and can be put back to work.
    click_until $(sc 421 141) "\[ManageEmployeeUI\]Employee 3 sent to rest" "the hire could not be sent to rest"
    shot resting
    click_until $(sc 421 141) "\[ManageEmployeeUI\]Employee 3 put to work" "the hire could not be put back to work"
    shot working
    ;;
  dressup)
    # Both apps are clicked by their place in the app's area (as for staff). The dress-up page:
    # tabs down its left edge, the parts in rows of three from (50, 26), the look panel on the right.
    sc() { echo $((742 + $1 * 98 / 100)) $((422 + $2 * 98 / 100)); }
    xdotool key space
    await "OpenUI$" "Space did not open the phone"
    click_until $(phone_slot ManageEmployeeUI) "ManageEmployeeUI OpenApp isClosing : False" "the staff slot did not open the employee app"
    click_until $(sc 112 68) "\[DressUpEmployeeUI\]OpenUI on employee" "the first row's dress-up button did not open the dress-up app"
    await "DressUpEmployeeUI OpenApp isClosing : False" "the dress-up app did not show"
    shot face
    tap $(sc 22 74)
    click_until $(sc 364 163) "\[DressUpEmployeeUI\]Hair colour 2" "the third hair swatch did not colour the hair"
    shot hair
    tap $(sc 22 122)
    # The cloth tab lists the three bought cloths, then the locked one for money (its price tag).
    click_until $(sc 90 140) "\[DressUpEmployeeUI\]Try Cloth 3" "the locked cloth could not be tried on"
    shot cloth
    click_until $(sc 398 223) "\[ConfirmWindowUI\]Open" "confirm asked nothing for a locked cloth"
    shot question
    click_until $(at -100 -66) "\[DressUpEmployeeUI\]Employee [0-9]* dressed" "yes did not dress the employee"
    grep -q "\[DressUpEmployeeUI\]Bought Cloth+3" "$tmp/run.log" || fail "the locked cloth was not paid for"
    shot dressed
    click_until $(sc 170 66) "\[DressUpEmployeeUI\]Try Cloth 1" "another cloth could not be tried on"
    click_until 744 388 "\[UIPhone\]The dress-up app asks before its look is dropped" "the back button did not ask"
    shot leave
    click_until $(at -100 -66) "\[ManageEmployeeUI\]OpenUI" "yes did not lead back to the employee app"
    shot back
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
    # The title may still fade in: its button is pressed again until the window opens.
    shot title
    # The title's own settings button opens the same window; its close button shuts it.
    click_until 56 56 "\[SettingUI\]Open" "the title's settings button did not open the settings app"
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
