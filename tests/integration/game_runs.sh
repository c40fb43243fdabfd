#!/usr/bin/env bash
# Runs the real executable the way a player and CI do, in temporary save folders.
#   game_runs.sh ZEVE ZSVDUMP CASE
set -euo pipefail
zeve=$1 zsvdump=$2 case=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*"; exit 1; }
# A café that may open: a door, a table with its chair and a dish return, set up at start.
cafe='BuildingDebug.placeOnStart=["121_Door_Wood@2,3","101_Table_Round@5,1","111_Chair_Wood@6,1","141_DishDeliver@8,1"]'

case "$case" in
  save_restart)
    # First start: short days, continue, let a day end (its full save), quit.
    "$zeve" --headless --set InitializationLoader.isDebug=true --set TimeCircleManager.preparationDuration=1 \
      --set TimeCircleManager.openDuration=2 --set "$cafe" --continue --seconds 4 --data-dir "$tmp/d" >"$tmp/first.log" 2>&1
    [ -f "$tmp/d/SaveFile_0.zsv" ] || fail "no save file after the first run"
    grep -q "EndDay" "$tmp/first.log" || fail "no day ended in the first run"
    # Second start finds the slot and loads it (the version line is the load's), and a TERM signal
    # quits it as a window close does: the quit save runs and the exit is clean.
    "$zeve" --headless --set InitializationLoader.isDebug=true --continue --frames 100000000 \
      --data-dir "$tmp/d" >"$tmp/second.log" 2>&1 &
    pid=$!
    # TERM once the slot is in play: the scenes are up and the load has read the slot's version.
    for _ in $(seq 1800); do
      grep -q "Complete loading main scene" "$tmp/second.log" && grep -q "\[SaveSystem\]1.0 and 1.0" "$tmp/second.log" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -TERM "$pid"
    rc=0
    wait "$pid" || rc=$?
    grep -q "\[SaveSystem\]1.0 and 1.0" "$tmp/second.log" || { cat "$tmp/second.log"; fail "the second start did not load the slot"; }
    [ "$rc" = 0 ] || { tail -20 "$tmp/second.log"; fail "exit status $rc after SIGTERM"; }
    grep -q "Waiting for saving progress" "$tmp/second.log" || { tail -20 "$tmp/second.log"; fail "no quit sequence after SIGTERM"; }
    grep -q "SaveBackUp Done" "$tmp/second.log" || { tail -20 "$tmp/second.log"; fail "no quit save after SIGTERM"; }
    "$zsvdump" --data-dir "$tmp/d" --keys 0 >"$tmp/keys.txt"
    grep -q "DailyTotalSummary.DailyTotalSummaryManager currentDay" "$tmp/keys.txt" || fail "zsvdump shows no day counter"
    grep -q "Save.SaveSystem-saveVersion" "$tmp/keys.txt" || fail "zsvdump shows no version"
    ;;
  short_days)
    # A new café as the title's new-game page makes it: its starting layout must be able to open.
    "$zeve" --headless --set InitializationLoader.isDebug=true --set TimeCircleManager.preparationDuration=1 \
      --set TimeCircleManager.openDuration=4 --new-game --seconds 60 --data-dir "$tmp/d" >"$tmp/run.log" 2>&1
    grep -q "Warning: Furniture\|Warning: NeedDoor" "$tmp/run.log" && fail "the new café's layout cannot open"
    days=$(grep -c "================= EndDay =================" "$tmp/run.log" || true)
    restarts=$(grep -c "Restart Zeve" "$tmp/run.log" || true)
    [ "$days" -gt 7 ] || fail "only $days days ended"
    [ "$restarts" -ge 1 ] || fail "the café never closed and restarted itself"
    counter=$("$zsvdump" --data-dir "$tmp/d" 0 | grep -A2 '"DailyTotalSummary.DailyTotalSummaryManager currentDay"' | grep -o '"value": [0-9]*' | grep -o '[0-9]*')
    [ "$counter" = "$days" ] || fail "the save holds day $counter after $days days"
    ;;
  days)
    # --days K stops after K whole days with one report line each, counting as the save does.
    "$zeve" --headless --set TimeCircleManager.preparationDuration=1 --set TimeCircleManager.openDuration=3 \
      --new-game --days 3 --data-dir "$tmp/d" >"$tmp/run.log" 2>&1 || { tail -20 "$tmp/run.log"; fail "exit status $?"; }
    reports=$(grep -c "^Day [0-9]* ended: profit -\?[0-9]*, money [0-9]*, stars [0-9]*$" "$tmp/run.log" || true)
    [ "$reports" = 3 ] || { grep "ended" "$tmp/run.log"; fail "$reports day reports for --days 3"; }
    grep -q "^Day 3 ended" "$tmp/run.log" || fail "the last report is not day 3"
    # Each day also gets its figures, and the café's rules held throughout (or the exit would fail).
    figures=$(grep -c "^Day [0-9]*: served [0-9]* customers, [0-9]* groups left unserved, income [0-9]*, tips [0-9]*, costs [0-9]*, dishes cooked [0-9]*, farm products [0-9]*$" "$tmp/run.log" || true)
    [ "$figures" = 3 ] || { grep "^Day" "$tmp/run.log"; fail "$figures day summaries for --days 3"; }
    counter=$("$zsvdump" --data-dir "$tmp/d" 0 | grep -A2 '"DailyTotalSummary.DailyTotalSummaryManager currentDay"' | grep -o '"value": [0-9]*' | grep -o '[0-9]*')
    [ "$counter" = 3 ] || fail "the save holds day $counter after --days 3"
    "$zeve" --headless --days 0 >"$tmp/zero.log" 2>&1 && fail "--days 0 was accepted"
    grep -q "days needs a whole number" "$tmp/zero.log" || fail "--days 0 gave no reason"
    # A day of no length is refused as it is set, not played as an extra day.
    for bad in 0 -5; do
      if "$zeve" --headless --set TimeCircleManager.openDuration=$bad --new-game --days 1 --seconds 10 --data-dir "$tmp/bad$bad" \
        >"$tmp/bad.log" 2>&1; then fail "openDuration $bad was played"; fi
      grep -q "openDuration needs a positive number of seconds" "$tmp/bad.log" || fail "openDuration $bad gave no reason"
      ended=$(grep -c "^Day [0-9]* ended" "$tmp/bad.log" || true)
      [ "$ended" -le 1 ] || fail "$ended days ended for --days 1 with openDuration $bad"
    done
    ;;
  farm_days)
    # Two short days of scripted farm work (the farm's debug stand-in clicks what needs doing):
    # the plots and the animals fill the stock, and a restart gives back every farm piece.
    farm="$cafe"
    farm="${farm%]},\"801_Plant_Wheat@17,1\",\"802_Plant_Carrot@18,1\",\"807_Animal_Hen@21,2\",\"808_Animal_Cow@23,1\"]"
    "$zeve" --headless --set InitializationLoader.isDebug=true --set TimeCircleManager.preparationDuration=1 \
      --set TimeCircleManager.openDuration=100 --set "$farm" --set FarmDebug.autoWork=true --set FarmDebug.logStates=true \
      --continue --days 2 --data-dir "$tmp/d" >"$tmp/first.log" 2>&1 || { tail -20 "$tmp/first.log"; fail "exit status $?"; }
    grep -q "FarmDebug: .*harvested [1-9]" "$tmp/first.log" || fail "no plot was harvested"
    grep -q "FarmDebug: .*collected [1-9]" "$tmp/first.log" || fail "no animal product was collected"
    "$zsvdump" --data-dir "$tmp/d" 0 >"$tmp/slot.json"
    python3 - "$tmp/slot.json" <<'PY' || fail "the farm did not fill the stock"
import json, sys
stock = {e["ingredientDataSO"]: e["availableAmount"] for e in json.load(open(sys.argv[1]))["InventorySO-allIngredientData"]["value"]}
# A new café holds 10 of each; the plots gave wheat and carrots, the hen eggs.
bad = [k for k in ("Wheat", "Carrot", "Egg") if stock.get(k, 0) <= 10]
if bad: sys.exit("no more " + ", ".join(bad) + " than a new cafe: " + str(stock))
PY
    # The states at the quit save are the states the next start loads.
    grep "FarmDebug state:" "$tmp/first.log" | tail -4 | sed 's/^.*FarmDebug state: //' | sort >"$tmp/saved.txt"
    "$zeve" --headless --set InitializationLoader.isDebug=true --set FarmDebug.logStates=true --continue --frames 60 \
      --data-dir "$tmp/d" >"$tmp/second.log" 2>&1 || { tail -20 "$tmp/second.log"; fail "the restart failed"; }
    grep "FarmDebug state:" "$tmp/second.log" | head -4 | sed 's/^.*FarmDebug state: //' | sort >"$tmp/loaded.txt"
    [ "$(wc -l <"$tmp/saved.txt")" = 4 ] || { cat "$tmp/saved.txt"; fail "the first run did not end with four farm pieces"; }
    diff "$tmp/saved.txt" "$tmp/loaded.txt" || fail "the restart did not give back every farm piece's state"
    ;;
  cafe_day)
    # A new café runs by itself: nothing scripted, every rule of the café held each frame (or the
    # exit fails), customers served each day with their bills and tips adding up to the day's
    # profit, and the slot it leaves goes on for another day. CI runs one short day of one seed;
    # CAFE_SEEDS="1 2 3 4 5" CAFE_DAYS=3 CAFE_FULL=1 runs the whole days.
    seeds=${CAFE_SEEDS:-1} days=${CAFE_DAYS:-1}
    short=(--set TimeCircleManager.openDuration=240)
    [ "${CAFE_FULL:-0}" = 1 ] && short=()
    check_days() {  # log, first day, last day
      local log=$1 first=$2 last=$3 d
      for ((d = first; d <= last; d++)); do
        local ended figures
        ended=$(grep "^Day $d ended: " "$log") || { grep "^Day" "$log"; fail "no report for day $d"; }
        figures=$(grep "^Day $d: served " "$log") || fail "no figures for day $d"
        echo "$figures"
        python3 - "$ended" "$figures" <<'PY' || fail "day $d: $figures"
import re, sys
profit = int(re.search(r"profit (-?\d+)", sys.argv[1]).group(1))
f = {k: int(re.search(pattern, sys.argv[2]).group(1)) for k, pattern in
     (("served", r"served (\d+) customers"), ("unserved", r"(\d+) groups left unserved"), ("income", r"income (\d+)"),
      ("tips", r"tips (\d+)"), ("costs", r"costs (\d+)"))}
if f["served"] <= 0: sys.exit("nobody was served")
if f["unserved"] != 0: sys.exit("groups left unserved")
if f["income"] + f["tips"] - f["costs"] != profit: sys.exit("bills and tips do not make the day's profit %d" % profit)
PY
      done
    }
    for seed in $seeds; do
      rm -rf "$tmp/d"
      rc=0
      "$zeve" --headless --new-game --seed "$seed" --days "$days" "${short[@]}" --data-dir "$tmp/d" >"$tmp/run.log" 2>&1 || rc=$?
      [ "$rc" = 0 ] || { grep "zeve: --days" "$tmp/run.log"; tail -5 "$tmp/run.log"; fail "seed $seed exited with $rc"; }
      echo "seed $seed"
      check_days "$tmp/run.log" 1 "$days"
      # The slot the run left loads and runs the next day.
      rc=0
      "$zeve" --headless --continue --seed "$seed" --days 1 "${short[@]}" --data-dir "$tmp/d" >"$tmp/next.log" 2>&1 || rc=$?
      [ "$rc" = 0 ] || { grep "zeve: --days" "$tmp/next.log"; tail -5 "$tmp/next.log"; fail "seed $seed: the next day exited with $rc"; }
      grep -q "no saved café" "$tmp/next.log" && fail "seed $seed: the slot did not load"
      check_days "$tmp/next.log" $((days + 1)) $((days + 1))
    done
    ;;
  continue_empty)
    # --continue with no saved café says so and starts a new one instead of an empty world.
    "$zeve" --headless --set InitializationLoader.isDebug=true --set TimeCircleManager.preparationDuration=1 \
      --continue --seconds 3 --data-dir "$tmp/d" >"$tmp/run.log" 2>&1 || { tail -20 "$tmp/run.log"; fail "exit status $?"; }
    grep -q "no saved café in slot 0; starting a new one" "$tmp/run.log" || fail "the empty slot was not reported"
    grep -q "StartNewDay" "$tmp/run.log" || fail "the new café's day did not start"
    [ -f "$tmp/d/SaveFile_0.zsv" ] || fail "the new café was not saved"
    ;;
  unsaved)
    # A run that can save nothing fails with the reason instead of playing on and exiting 0.
    : >"$tmp/not-a-folder"
    rc=0
    "$zeve" --headless --set TimeCircleManager.preparationDuration=1 --set TimeCircleManager.openDuration=2 \
      --new-game --days 1 --data-dir "$tmp/not-a-folder" >"$tmp/run.log" 2>&1 || rc=$?
    [ "$rc" = 4 ] || { tail -20 "$tmp/run.log"; fail "a run whose saves all failed exited with $rc, not 4"; }
    grep -q "every save of this run failed" "$tmp/run.log" || fail "no reason for the failed saves"
    ;;
  bad_flag)
    if "$zeve" --no-such-flag >"$tmp/out.log" 2>&1; then fail "an unknown flag was accepted"; fi
    grep -q "unknown option '--no-such-flag'" "$tmp/out.log" || fail "no clear message for an unknown flag"
    # Bad values stop the run before it starts, with exit 2 and a message naming the problem.
    expect_usage_error() {
      local message=$1; shift
      local rc=0
      "$zeve" --headless --frames 1 "$@" >"$tmp/out.log" 2>&1 || rc=$?
      [ "$rc" = 2 ] || fail "'$*' exited with $rc, not 2"
      grep -qF -- "$message" "$tmp/out.log" || fail "'$*' did not say: $message"
    }
    expect_usage_error "finite number of seconds" --seconds nan --data-dir "$tmp/d"
    expect_usage_error "--data-dir needs a folder" --data-dir ""
    expect_usage_error "there is no component type 'NoSuchType'" --set NoSuchType.x=1 --data-dir "$tmp/d"
    expect_usage_error "TimeCircleManager has no designer field 'noSuchField'" --set TimeCircleManager.noSuchField=1 --data-dir "$tmp/d"
    ;;
  install)
    # Installed as Linux games are, the game plays a day from its prefix, reading only its own
    # share/zeve; a lone copy refuses to start rather than read the source tree it was built from.
    build=$(cd "$(dirname "$zeve")/.." && pwd)
    cmake --install "$build" --prefix "$tmp/p" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install failed"; }
    for f in bin/zeve share/zeve/Data/Scenes/InitializationScene.json share/zeve/Data/Input/PlayerInput.json \
             share/zeve/Assets share/applications/zeve.desktop share/icons/hicolor/scalable/apps/zeve.svg; do
      [ -e "$tmp/p/$f" ] || fail "the install lacks $f"
    done
    for size in 48 64 128 256; do
      png="$tmp/p/share/icons/hicolor/${size}x${size}/apps/zeve.png"
      python3 -c 'import struct, sys; d = open(sys.argv[1], "rb").read(24)
sys.exit(d[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", d[16:24]) != (int(sys.argv[2]),) * 2)' "$png" "$size" ||
        fail "the install has no ${size}x${size} PNG icon"
    done
    found=$(cd "$tmp/p" && find . \( -name Data -o -name Assets \) -prune | sort | tr '\n' ' ')
    [ "$found" = "./share/zeve/Assets ./share/zeve/Data " ] || fail "Data/ and Assets/ are not only under share/zeve: $found"
    grep -qx "Exec=$tmp/p/bin/zeve" "$tmp/p/share/applications/zeve.desktop" || fail "the desktop entry does not start the installed game"
    grep -qx "Icon=zeve" "$tmp/p/share/applications/zeve.desktop" || fail "the desktop entry names no icon"
    # A whole day, started from a folder that holds no data.
    (cd / && env -u ZEVE_ROOT "$tmp/p/bin/zeve" --headless --new-game --seed 1 --days 1 --data-dir "$tmp/d" >"$tmp/run.log" 2>&1) ||
      { tail -20 "$tmp/run.log"; fail "the installed game did not play a day"; }
    grep -q "^Day 1: served [1-9][0-9]* customers" "$tmp/run.log" || { grep "^Day" "$tmp/run.log"; fail "the installed game served no customer"; }
    mkdir "$tmp/solo" && cp "$zeve" "$tmp/solo/zeve"
    rc=0
    env -u ZEVE_ROOT "$tmp/solo/zeve" --headless --frames 5 --data-dir "$tmp/d" >"$tmp/solo.log" 2>&1 || rc=$?
    [ "$rc" = 1 ] || fail "a lone copy of the game exited with $rc"
    grep -qF "cannot find the game's Data/ and Assets/ folders in $tmp/share/zeve" "$tmp/solo.log" ||
      { cat "$tmp/solo.log"; fail "a lone copy did not say what it is missing"; }
    ZEVE_ROOT="$tmp/p/share/zeve" "$tmp/solo/zeve" --headless --frames 5 --data-dir "$tmp/d2" >"$tmp/rooted.log" 2>&1 ||
      { tail -20 "$tmp/rooted.log"; fail "a lone copy with ZEVE_ROOT did not start"; }
    echo '{' >"$tmp/p/share/zeve/Data/Scenes/InitializationScene.json"
    env -u ZEVE_ROOT "$tmp/p/bin/zeve" --headless --frames 30 --data-dir "$tmp/d" >"$tmp/broken.log" 2>&1 || true
    grep -qF "$tmp/p/share/zeve/Data/Scenes/InitializationScene.json" "$tmp/broken.log" ||
      fail "the installed game did not read its own start-up scene"
    ;;
  *) fail "unknown case $case" ;;
esac
echo "$case passed"
