#!/usr/bin/env bash
# A headless game with the Streamlabs relay open on a free loopback port; a real WebSocket client
# introduces itself and sends 20 chat lines; every viewer must join the queue, as the log shows.
#   relay_chat.sh ZEVE RELAY_CLIENT
set -euo pipefail
zeve=$1
client=$2
python=/usr/bin/python3
if ! "$python" -c 'import websockets' 2>/dev/null; then
  echo "SKIP: $python with websockets is not installed"; exit 0
fi
tmp=$(mktemp -d)
game=""
tool=""
cleanup() {
  [ -n "$tool" ] && kill "$tool" 2>/dev/null || true
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- game log (tail)"; tail -40 "$tmp/game.log"; echo "--- client"; cat "$tmp/client.out" 2>/dev/null; exit 1; }

port=$("$python" -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
export SDL_AUDIODRIVER=dummy
"$zeve" --headless --frames 100000000 --data-dir "$tmp/data" \
  --set StreamlabChatReader.port="$port" --set StreamlabChatReader.listenAtStart=true \
  --set StreamlabChatReader.handshakeTimeout=300 >"$tmp/game.log" 2>&1 &
game=$!

frames=('{"username":"Server For QuilloryZeve","message":"Connected"}')
names=(Ann Bo Cy Dee Eli Fay Gus Hana Ivo Jun Kai Lou Mio Ned Oda Pia Quin Rui さくら Борис)
for n in "${names[@]}"; do frames+=("{\"username\":\"$n\",\"message\":\"!join\",\"platform\":\"streamlabs\"}"); done
# The client waits for the port itself to listen, however long a busy machine takes to start
# the game; a wait that ends on the state costs nothing when the machine is idle.
cap=240
"$python" "$client" "$port" --wait "$cap" --hold "$cap" "${frames[@]}" >"$tmp/client.out" 2>&1 &
tool=$!

deadline=$((SECONDS + cap))
until [ "$(grep -c 'joined the viewer queue' "$tmp/game.log" || true)" -ge 20 ]; do
  kill -0 "$game" 2>/dev/null || fail "the game ended early"
  kill -0 "$tool" 2>/dev/null || fail "the client ended before every viewer joined"
  [ "$SECONDS" -lt "$deadline" ] || break  # the checks below say who is missing
  sleep 0.1
done
kill -TERM "$game"
wait "$game" || fail "the game exited with $? after SIGTERM"
game=""

grep -qF "✅ Streamlabs relay serves ws://127.0.0.1:$port/chat" "$tmp/game.log" || fail "the relay never said where it serves"
grep -qx '.*Hello' "$tmp/game.log" || fail "no handshake"
for n in "${names[@]}"; do
  grep -qF "✅ $n joined the viewer queue" "$tmp/game.log" || fail "$n never joined the queue"
done
grep -qF "joined the viewer queue (20 waiting)" "$tmp/game.log" || fail "the queue did not hold all 20"
grep -q "Error: Timeout" "$tmp/game.log" && fail "the handshake timed out"
echo "relay chat run passed"
