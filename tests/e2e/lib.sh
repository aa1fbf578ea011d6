# Helpers for end-to-end tests: drive a real program under X with xdotool.
# Source it, then: trap e2e_cleanup EXIT; e2e_init; e2e_start_app PROGRAM ...
# Uses $DISPLAY when set (test.sh provides a private Xvfb), else starts its own.

E2E_PIDS=()
E2E_DIR=""
E2E_APP_PID=""
E2E_APP_RC=""

e2e_fail() {
  echo "E2E FAIL: $*" >&2
  if [ -n "$E2E_DIR" ] && [ -f "$E2E_DIR/app.err" ]; then
    echo "--- program stderr:" >&2
    tail -n 20 "$E2E_DIR/app.err" >&2
  fi
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  sleep 0.2
  for pid in "${E2E_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null; done
  [ -n "$E2E_DIR" ] && [ -z "${E2E_KEEP:-}" ] && rm -rf "$E2E_DIR"
  return 0
}

# Polls a command every 50 ms for up to $2 seconds (default 30: generous, so a busy
# machine only makes a passing test slower).
e2e_poll() {
  local cmd=$1 limit=${2:-30} i
  for ((i = 0; i < limit * 20; i++)); do
    eval "$cmd" && return 0
    sleep 0.05
  done
  return 1
}

e2e_init() {
  E2E_DIR=$(mktemp -d)
  export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
  export XDG_DATA_HOME="$E2E_DIR/xdg/data" XDG_CONFIG_HOME="$E2E_DIR/xdg/config" XDG_CACHE_HOME="$E2E_DIR/xdg/cache"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
  # The programs record each frame's texts and status here (see toolkit/gui/text_log.h).
  export MAGIC_ARRAYS_TEXT_LOG="$E2E_DIR/texts.txt"
  if [ -z "${DISPLAY:-}" ]; then
    exec 7>"$E2E_DIR/display"
    Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_poll '[ -s "$E2E_DIR/display" ]' || e2e_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$E2E_DIR/display")"
  fi
}

# The frame's text log: a line shown ("x y text" or "# status"), waits for one.
e2e_shows() { grep -qxF -- "$1" "$MAGIC_ARRAYS_TEXT_LOG" 2>/dev/null; }
e2e_wait_shows() {  # line [seconds]
  local wanted=$1
  e2e_poll 'e2e_shows "$wanted"' "${2:-30}" || e2e_fail "the window never showed '$wanted'"
}
# The mouse releases the program had acted on in its latest frame.
e2e_releases() {
  local n
  n=$(sed -n 's/^# releases //p' "$MAGIC_ARRAYS_TEXT_LOG" 2>/dev/null)
  echo "${n:-0}"
}
e2e_wait_releases_over() {  # count
  local before=$1
  e2e_poll '[ "$(e2e_releases)" -gt "$before" ]' || e2e_fail "a click was never acted on"
}

# Moves the mouse to canvas point (x, y) and waits until a frame shows it there.
e2e_move_canvas() {  # id x y
  xdotool mousemove --window "$1" "$2" $((640 - $3))
  e2e_wait_shows "# mouse $2 $3"
}

# Starts the program in the scratch folder (where the Save dialog opens).
# On a heavily loaded machine the X server now and then refuses a new client: a program
# that ends that way before it has connected is started again (twice at most).
e2e_start_app() {
  local program attempt
  program=$(realpath "$1") || e2e_fail "no program $1"
  shift
  for attempt in 1 2 3; do
    (cd "$E2E_DIR" && exec "$program" "$@" >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.err") &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
    e2e_poll '! kill -0 "$E2E_APP_PID" 2>/dev/null || ls -l /proc/"$E2E_APP_PID"/fd 2>/dev/null | grep -q socket' 60
    kill -0 "$E2E_APP_PID" 2>/dev/null && return 0
    grep -q "failed to open display" "$E2E_DIR/app.err" 2>/dev/null || return 0
    wait "$E2E_APP_PID" 2>/dev/null
    echo "e2e: the X server refused the program (start $attempt); starting it again" >&2
  done
}
e2e_wait_window() {
  local regex=$1 id="" deadline=$((SECONDS + 60))
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  e2e_fail "no window named $regex"
}

e2e_window_geometry() {  # id -> "WIDTH HEIGHT X Y"
  xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} /Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print w, h, x, y}'
}

# Waits until the window shows more than one colour... or, for a plain window,
# until its pixels are the expected clear colour (given as ImageMagick srgb text).
e2e_wait_colour() {
  local id=$1 want=$2
  e2e_poll "[ \"\$(e2e_centre_colour $id)\" = '$want' ]" || e2e_fail "window $id never showed $want (saw $(e2e_centre_colour "$id"))"
}

e2e_centre_colour() {
  [ -n "$1" ] || return 1
  import -window "$1" -gravity center -crop 1x1+0+0 +repage -depth 8 txt:- 2>/dev/null \
    | awk 'NR==2{print $3}'
}

e2e_screenshot() {  # file [id]
  import -window "${2:-root}" "$1"
}

e2e_focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }

e2e_key() {  # id key...
  local id=$1
  shift
  e2e_focus "$id"
  xdotool key "$@"
}

# Moves to canvas point (x, y) (y upwards, 640 high) and clicks.
# Clicks at canvas point (x, y). With a program that keeps the text log, it waits
# until the program saw the mouse there and then acted on the click; with a 4th
# argument "nowait" the click opens a modal dialog or ends the program: no frame comes, so
# the caller waits for the dialog or the exit instead.
e2e_click_canvas() {
  local id=$1 x=$2 y=$3 opens=${4:-} before
  if [ -s "$MAGIC_ARRAYS_TEXT_LOG" ]; then
    before=$(e2e_releases)
    e2e_move_canvas "$id" "$x" "$y"
    xdotool click 1
    [ "$opens" = nowait ] || e2e_wait_releases_over "$before"
    return
  fi
  xdotool mousemove --window "$id" "$x" $((640 - y))
  sleep 0.1
  xdotool click 1
  sleep 0.1
}

# Waits for the program to end; sets E2E_APP_RC. Call in the test's own shell.
e2e_wait_exit() {
  local i
  for ((i = 0; i < 200; i++)); do
    if ! kill -0 "$E2E_APP_PID" 2>/dev/null || [ "$(ps -o stat= -p "$E2E_APP_PID" 2>/dev/null | cut -c1)" = Z ]; then
      wait "$E2E_APP_PID"
      E2E_APP_RC=$?
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "program did not end"
}

e2e_wait_log() {  # regex in the program's stdout
  e2e_poll "grep -qE '$1' '$E2E_DIR/app.out'" || e2e_fail "program never printed $1"
}

# The program's GTK windows (dialogs), without GTK's override-redirect popups.
e2e_app_dialogs() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || echo "$id"
  done
}

e2e_file_sig() { [ -f "$1" ] && stat -c '%i %s %Y' "$1" || echo none; }

e2e_wait_file() {  # path [old signature]
  local path=$1 old=${2:-none}
  e2e_poll "[ -f '$path' ] && [ \"\$(e2e_file_sig '$path')\" != '$old' ]" || e2e_fail "file $path not written"
}

# In the open chooser: type the path and press Return; answers the overwrite
# question with Replace when asked to. GTK's name completion can swallow a Return
# sent right after typing, so pause when a file with that prefix exists and retry.
e2e_gtk_save() {  # dialog-id path [replace]
  local dlg=$1 path=$2 replace=${3:-}
  e2e_focus "$dlg"
  xdotool key --window "$dlg" ctrl+a
  xdotool type --delay 5 --window "$dlg" "$path"
  compgen -G "$path*" >/dev/null && sleep 0.4
  local try
  for try in 1 2 3; do
    xdotool key --window "$dlg" Return
    if e2e_poll "! xdotool search --onlyvisible --name '$(xdotool getwindowname "$dlg" 2>/dev/null)' >/dev/null 2>&1 || [ \"\$(e2e_app_dialogs | grep -vx '$dlg')\" != '' ]" 2; then
      break
    fi
  done
  if [ -n "$replace" ]; then
    local question=""
    e2e_poll 'question=$(e2e_app_dialogs | grep -vx "$dlg" | head -n1); [ -n "$question" ]' \
      || e2e_fail "no question about replacing $path"
    e2e_focus "$question"
    xdotool key --window "$question" Return
  fi
}

# In the open Open chooser: show the location entry (ctrl+L), type the path and press
# Return until the chooser goes away. The file exists, so GTK's name completion is
# given time first (see e2e_gtk_save).
e2e_gtk_open() {  # dialog-id path
  local dlg=$1 path=$2 name try
  name=$(xdotool getwindowname "$dlg" 2>/dev/null)
  e2e_focus "$dlg"
  xdotool key --window "$dlg" ctrl+l
  sleep 0.2
  xdotool key --window "$dlg" ctrl+a
  xdotool type --delay 5 --window "$dlg" "$path"
  sleep 0.4
  for try in 1 2 3; do
    xdotool key --window "$dlg" Return
    e2e_poll "! xdotool search --onlyvisible --name '^$name\$' >/dev/null 2>&1" 2 && return 0
  done
  e2e_fail "the Open chooser did not take $path"
}

# The frame's text log ("x y text" lines of the latest frame), written by a program
# started with its text log set to $E2E_TEXTS; lines holding a text, or no longer.
E2E_TEXTS=""
e2e_text_shown() { grep -qF -- "$1" "$E2E_TEXTS" 2>/dev/null; }
e2e_wait_text() { e2e_poll "e2e_text_shown '$1'" || e2e_fail "the screen never showed '$1'"; }
e2e_wait_text_gone() { e2e_poll "! e2e_text_shown '$1'" || e2e_fail "the screen still shows '$1'"; }
