#!/usr/bin/env bash
# The streamer settings app in a real window under Xvfb, by the mouse (xdotool): the title's
# settings button, the live-stream tab, Streamlabs' connect (waiting), a real relay client's
# handshake and ten !join lines (connected, ten rows), a kick, a stop; then the Streamer.bot
# auto-connect switch, a quit and a new start whose relay listens once the app opens, without a
# press, and not before.
#   stream_clicks.sh ZEVE RELAY_CLIENT
# ZEVE_SCREENSHOTS=<folder> keeps a screenshot of each step.
set -euo pipefail
zeve=$1
client=$2
python=/usr/bin/python3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "SKIP: needs Xvfb and xdotool"; exit 77; }
"$python" -c 'import websockets' 2>/dev/null || { echo "SKIP: $python with websockets is not installed"; exit 77; }
tmp=$(mktemp -d)
xvfb=
game=
tool=
cleanup() {
  [ -n "$tool" ] && kill "$tool" 2>/dev/null || true
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$tmp/run.log" ] && tail -30 "$tmp/run.log"; exit 1; }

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
# Clicks until the log holds one more line with the pattern (a click absorbed by a fade is made again).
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
  import -window root "$ZEVE_SCREENSHOTS/stream-$1.png"
}
free_port() { "$python" -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
lab=$(free_port)
bot=$(free_port)
start_game() {
  "$zeve" --data-dir "$tmp/d" --set StreamlabChatReader.port="$lab" --set StreamerBotChatReader.port="$bot" \
    --set StreamElementChatReader.port="$(free_port)" >>"$tmp/run.log" 2>&1 &
  game=$!
  await "Complete loading main scene" "the game did not start" "$1"
}
# The settings and streamer windows span 320..960 by 147..573 of the 1280 x 720 window; the tabs
# stand on their top row (measured from the layout at 2/3 scale).
open_stream_app() {  # n: how many openings the log already holds
  click_until 56 56 "\[SettingUI\]Open" "the title's settings button did not open the settings app"
  click_until 535 184 "\[StreamUI\]Open" "the live-stream tab did not open the streamer settings"
}

: >"$tmp/run.log"
start_game 1
grep -q "relay serves" "$tmp/run.log" && fail "a relay listened before the app was opened"
open_stream_app
shot general
tap 479 184  # the Streamlabs tab
click_until 433 427 "\[StreamUI\]Streamlabs shows Waiting" "Streamlabs' connect did not start its relay"
await "✅ Streamlabs relay serves ws://127.0.0.1:$lab/chat" "the relay did not say where it serves"
shot waiting
frames=('{"username":"Server For QuilloryZeve","message":"Connected"}')
names=(Ann Bo Cy Dee Eli Fay Gus Hana Ivo Jun)
for n in "${names[@]}"; do frames+=("{\"username\":\"$n\",\"message\":\"!join\"}"); done
"$python" "$client" "$lab" --hold "$cap" "${frames[@]}" >"$tmp/client.out" 2>&1 &
tool=$!
await "\[StreamUI\]Streamlabs shows Connected" "the handshake did not connect"
await "joined the viewer queue (10 waiting)" "ten viewers did not join"
shot connected
tap 367 184  # General: the queue page
shot queue
click_until 909 248 "\[StreamUI\]Kick Ann" "the first row's kick did not take Ann out of the queue"
shot kicked
tap 479 184
click_until 433 427 "\[StreamUI\]Streamlabs stopped" "the connect button did not stop the relay"
wait "$tool" 2>/dev/null || true
tool=
shot stopped
tap 591 184  # Streamer.bot
tap 517 360  # its auto-connect switch
shot autoconnect
kill -TERM "$game"
wait "$game" || fail "exit status $? on quit"
game=
prefs=$(find "$tmp/d" -name prefs.json | head -1)
grep -q '"isStreamerBotAutoConnect": 1' "$prefs" || fail "the Streamer.bot auto-connect was not stored: $(cat "$prefs")"

: >"$tmp/run.log"
start_game 1
# Every object has woken once the first whole frame is drawn: an auto-connect at waking would show by now.
await "Graphics: first complete frame presented" "the restarted game drew nothing"
grep -q "relay serves" "$tmp/run.log" && fail "the Streamer.bot relay listened before the app was opened"
open_stream_app
await "✅ Streamer.bot relay serves ws://127.0.0.1:$bot/chat" "the Streamer.bot relay did not listen at the first opening"
shot restarted
kill -TERM "$game"
wait "$game" || fail "exit status $? on quit"
game=
echo "stream clicks passed"
