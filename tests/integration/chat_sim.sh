#!/usr/bin/env bash
# chat_sim plays the scripted stream session: viewers with Japanese, Russian and emoji names join,
# choose looks and dishes, speak, emote, review, leave and rejoin, and hostile lines change nothing
# they should not.
#   chat_sim.sh CHAT_SIM SESSION
set -euo pipefail
sim=$1
session=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*"; echo "--- output"; cat "$tmp/out"; exit 1; }
expect() { grep -qF -- "$1" "$tmp/out" || fail "no line with: $1"; }
after() {  # after() LINE TEXT: the state printed after input line LINE holds TEXT
  awk -v n="$1" '$1 == ">" { on = ($2 == n) } on' "$tmp/out" | grep -qF -- "$2" || fail "after line $1, no: $2"
}

"$sim" --seats 4 --auto-rejoin --rejoin-times 2 --seed 1 <"$session" >"$tmp/out" 2>"$tmp/err" || fail "exited with $?"
[ "$(grep -c '^> ' "$tmp/out")" = 50 ] || fail "not 50 chat lines played"

# Viewers come in with their names, the looks and dishes they asked for, in any script.
after 3 "[さくら] look Cat, dish Pizza"
after 4 "[Борис] look Bear, dish TomatoSoup"
after 5 "[🐱Neko🐱] look"
after 5 "dish Coffee"
after 6 "[MaxMuster...] look Fox"
after 6 'reviews 5 stars "so cosy"'
# Queue names are exact-case: Lena once, lena besides.
after 9 "queue (2): Lena lena"
# Speech goes through the customer whatever the case; emotes need the exact name and a known picture.
after 12 'says "Привет, кафе!"'
after 13 "[🐱Neko🐱] look Fox (random), dish Coffee, bubble: emote heart"
# A queued viewer's choices ride into the café with them.
after 21 "[Lena] look Penguin, dish ApplePie"
# Leaving rejoins under the count (2 visits).
after 21 "queue (3): lena Ōkami_狼 さくら"
# Unknown and wrong-case names end the line.
after 23 "refused"
after 24 "refused"
# Hostile lines: markup, control bytes and unreadable lines never reach the café.
after 28 "Eve"
after 49 "is not user|flags|text"
after 50 "refused"
! grep -E '^    .*(<color|<b>|<size)' "$tmp/out" >/dev/null || fail "markup reached the café"
! grep -P '[\x00-\x08\x0b-\x1f\x7f]' "$tmp/out" >/dev/null || fail "a control byte was printed"
expect "[Eve] look Crab"
expect "[Tom] look"
echo "chat_sim session passed"
