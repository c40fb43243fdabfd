#!/usr/bin/env bash
# A program's command line as a user meets it: --help prints the usage on standard output and
# exits 0; an unknown option exits 2 with the problem and the usage on standard error.
#   program_options.sh PROGRAM
set -euo pipefail
program=$1
name=$(basename "$program")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

fail() { echo "FAIL: $name: $*"; exit 1; }

rc=0
"$program" --help >"$tmp/out" 2>"$tmp/err" || rc=$?
[ "$rc" = 0 ] || { cat "$tmp/err"; fail "--help exited with $rc"; }
grep -q "^Usage: $name" "$tmp/out" || { cat "$tmp/out"; fail "--help printed no usage on standard output"; }
grep -q -- "--help" "$tmp/out" || fail "the usage does not list --help"
[ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "--help wrote to standard error"; }

rc=0
"$program" --no-such-option >"$tmp/out" 2>"$tmp/err" || rc=$?
[ "$rc" = 2 ] || { cat "$tmp/out" "$tmp/err"; fail "an unknown option exited with $rc, not 2"; }
grep -qF "unknown option '--no-such-option'" "$tmp/err" || { cat "$tmp/err"; fail "no message names the unknown option"; }
grep -q "^Usage: $name" "$tmp/err" || fail "the refusal shows no usage"
[ ! -s "$tmp/out" ] || { cat "$tmp/out"; fail "the refusal wrote to standard output"; }
echo "$name passed"
