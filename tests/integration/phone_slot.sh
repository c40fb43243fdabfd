# Where an app's slot stands on the phone's grid, from the line the phone logs for each slot
# ("[UIPhone]App slot N: NAME") in $tmp/run.log. The grid has three columns; the window is
# 1280 x 720 with the phone docked right, its grid scrolled to the top (the first two rows).
#   phone_slot NAME      window pixels "x y"
#   phone_slot_ref NAME  reference pixels from the screen's centre, y up (the 1920 x 1080 layout)
phone_slot() {
  local n
  n=$(grep -o "\[UIPhone\]App slot [0-9]*: $1\$" "$tmp/run.log" | tail -1 | sed 's/.*slot \([0-9]*\):.*/\1/')
  [ -n "$n" ] || { echo "FAIL: the phone listed no slot for $1" >&2; return 1; }
  [ "$n" -lt 6 ] || { echo "FAIL: the slot of $1 is below the phone's first two rows" >&2; return 1; }
  echo $((817 + 126 * (n % 3))) $((475 + 142 * (n / 3)))
}
phone_slot_ref() {
  local xy
  xy=$(phone_slot "$1") || return 1
  set -- $xy
  echo $((($1 - 640) * 3 / 2)) $(((360 - $2) * 3 / 2))
}
# The same for a slot in the last two rows once the grid is scrolled to its end (scroll_grid_down
# in the click scripts); the last row may be part filled.
#   phone_slot_scrolled NAME   window pixels "x y"
phone_slot_scrolled() {
  local n total rows
  n=$(grep -o "\[UIPhone\]App slot [0-9]*: $1\$" "$tmp/run.log" | tail -1 | sed 's/.*slot \([0-9]*\):.*/\1/')
  [ -n "$n" ] || { echo "FAIL: the phone listed no slot for $1" >&2; return 1; }
  total=$(grep -c "\[UIPhone\]App slot [0-9]*: " "$tmp/run.log")
  rows=$(((total + 2) / 3))
  [ $((n / 3)) -ge $((rows - 2)) ] || { echo "FAIL: the slot of $1 is above the grid's last two rows" >&2; return 1; }
  echo $((817 + 126 * (n % 3))) $((445 + 125 * (n / 3 - rows + 2)))
}
