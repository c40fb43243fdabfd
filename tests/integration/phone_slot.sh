# Where an app's slot stands on the phone's grid, from the line the phone logs for each slot
# ("[UIPhone]App slot N: NAME") in $tmp/run.log. The grid has three columns; the window is
# 1280 x 720 with the phone docked right, its grid scrolled to the top (the first two rows show).
# A slot further down is brought up first: the down arrow is pressed until its row is the second
# one shown, each press awaited by the row the phone logs ("[UIPhone]App grid at row K").
#   phone_slot NAME      window pixels "x y"
#   phone_slot_ref NAME  reference pixels from the screen's centre, y up (the 1920 x 1080 layout)
phone_slot() {
  local n row k before deadline next
  n=$(grep -o "\[UIPhone\]App slot [0-9]*: $1\$" "$tmp/run.log" | tail -1 | sed 's/.*slot \([0-9]*\):.*/\1/')
  [ -n "$n" ] || { echo "FAIL: the phone listed no slot for $1" >&2; return 1; }
  row=$((n / 3))
  # The phone slides in from below: its top rim shows the shell's colour once it stands still,
  # and only then do the arrow and the slots stay under the pointer (a press on a sliding grid
  # opens the app beside the one meant).
  deadline=$((SECONDS + 60))
  until [ "$(import -window root -crop 1x1+990+362 -depth 8 txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}')" = "#E58F6A" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: the phone did not settle before pressing $1" >&2; return 1; }
    sleep 0.1
  done
  for ((k = 1; k < row; k++)); do
    before=$(grep -c "\[UIPhone\]App grid at row $k\b" "$tmp/run.log" || true)
    deadline=$((SECONDS + 60)) next=0
    # Pressed again every two seconds: a press while the phone still slides in is lost.
    until [ "$(grep -c "\[UIPhone\]App grid at row $k\b" "$tmp/run.log" || true)" -gt "$before" ]; do
      [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: the grid did not page down to row $k for $1" >&2; return 1; }
      if [ "$SECONDS" -ge "$next" ]; then xdotool mousemove 1221 643 click 1; next=$((SECONDS + 2)); fi
      sleep 0.1
    done
  done
  [ "$row" -lt 2 ] || row=1
  echo $((817 + 126 * (n % 3))) $((475 + 142 * row))
}
phone_slot_ref() {
  local xy
  xy=$(phone_slot "$1") || return 1
  set -- $xy
  echo $((($1 - 640) * 3 / 2)) $(((360 - $2) * 3 / 2))
}
