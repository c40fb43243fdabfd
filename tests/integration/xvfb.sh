# Starts a 1280 x 720 Xvfb on a display the server picks itself (-displayfd), so click runs that
# ctest starts side by side never land on one server; sets display and xvfb (its pid).
# Needs $tmp (a folder of the run's own).
start_xvfb() {
  local numbers="$tmp/xvfb.display" deadline=$((SECONDS + 60))
  : >"$numbers"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
  xvfb=$!
  until [ -s "$numbers" ]; do
    kill -0 "$xvfb" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: the X server did not start"; exit 1; }
    sleep 0.1
  done
  display=":$(head -1 "$numbers")"
}
