#!/usr/bin/env bash
# Runs the real executable the way a player and CI do, in temporary save folders.
#   game_runs.sh ZEVE ZSVDUMP CASE
set -euo pipefail
zeve=$1 zsvdump=$2 case=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*"; exit 1; }

case "$case" in
  save_restart)
    # First start: short days, continue, let a day end (its full save), quit.
    "$zeve" --headless --set InitializationLoader.isDebug=true --set TimeCircleManager.preparationDuration=1 \
      --set TimeCircleManager.openDuration=2 --continue --seconds 4 --data-dir "$tmp/d" >"$tmp/first.log" 2>&1
    [ -f "$tmp/d/SaveFile_0.zsv" ] || fail "no save file after the first run"
    grep -q "EndDay" "$tmp/first.log" || fail "no day ended in the first run"
    # Second start finds the slot and loads it (the version line is the load's).
    "$zeve" --headless --set InitializationLoader.isDebug=true --frames 30 --data-dir "$tmp/d" >"$tmp/second.log" 2>&1
    grep -q "\[SaveSystem\]1.0 and 1.0" "$tmp/second.log" || { cat "$tmp/second.log"; fail "the second start did not load the slot"; }
    "$zsvdump" --data-dir "$tmp/d" --keys 0 >"$tmp/keys.txt"
    grep -q "DailyTotalSummary.DailyTotalSummaryManager currentDay" "$tmp/keys.txt" || fail "zsvdump shows no day counter"
    grep -q "Save.SaveSystem-saveVersion" "$tmp/keys.txt" || fail "zsvdump shows no version"
    ;;
  short_days)
    "$zeve" --headless --set InitializationLoader.isDebug=true --set TimeCircleManager.preparationDuration=1 \
      --set TimeCircleManager.openDuration=4 --continue --seconds 60 --data-dir "$tmp/d" >"$tmp/run.log" 2>&1
    days=$(grep -c "================= EndDay =================" "$tmp/run.log" || true)
    restarts=$(grep -c "Restart Zeve" "$tmp/run.log" || true)
    [ "$days" -gt 7 ] || fail "only $days days ended"
    [ "$restarts" -ge 1 ] || fail "the café never closed and restarted itself"
    counter=$("$zsvdump" --data-dir "$tmp/d" 0 | grep -A2 '"DailyTotalSummary.DailyTotalSummaryManager currentDay"' | grep -o '"value": [0-9]*' | grep -o '[0-9]*')
    [ "$counter" = "$days" ] || fail "the save holds day $counter after $days days"
    ;;
  sigterm)
    # A TERM signal quits as a window close does: the quit save runs and the exit is clean.
    "$zeve" --headless --set InitializationLoader.isDebug=true --set TimeCircleManager.preparationDuration=1 \
      --set TimeCircleManager.openDuration=2 --continue --seconds 4 --data-dir "$tmp/d" >"$tmp/first.log" 2>&1
    [ -f "$tmp/d/SaveFile_0.zsv" ] || fail "no save file after the first run"
    "$zeve" --headless --set InitializationLoader.isDebug=true --continue --frames 100000000 \
      --data-dir "$tmp/d" >"$tmp/run.log" 2>&1 &
    pid=$!
    for _ in $(seq 600); do
      grep -q "Complete loading main scene" "$tmp/run.log" && break
      sleep 0.1
    done
    sleep 1
    kill -TERM "$pid"
    rc=0
    wait "$pid" || rc=$?
    [ "$rc" = 0 ] || { tail -20 "$tmp/run.log"; fail "exit status $rc after SIGTERM"; }
    grep -q "Waiting for saving progress" "$tmp/run.log" || { tail -20 "$tmp/run.log"; fail "no quit sequence after SIGTERM"; }
    grep -q "SaveBackUp Done" "$tmp/run.log" || { tail -20 "$tmp/run.log"; fail "no quit save after SIGTERM"; }
    ;;
  bad_flag)
    if "$zeve" --no-such-flag >"$tmp/out.log" 2>&1; then fail "an unknown flag was accepted"; fi
    grep -q "unknown option '--no-such-flag'" "$tmp/out.log" || fail "no clear message for an unknown flag"
    ;;
  *) fail "unknown case $case" ;;
esac
echo "$case passed"
