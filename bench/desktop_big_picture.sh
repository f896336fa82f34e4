#!/usr/bin/env bash
# The desktop program with a poster-sized picture, as a user works on it:
# opens a PNG (by default an A0 pattern at 300 dpi, 9933 x 14043, made with
# zefrin-render), blurs it (Image > Softening Filters > Blur, through the
# keyboard), undoes, redoes and saves it, on a virtual X display. After each
# step it prints the time the step took and the program's resident memory
# and its peak so far (VmRSS, VmHWM), beside the picture's own 32-bit pixels.
#
#   bench/desktop_big_picture.sh [--build DIR] [--picture FILE.png] [--work DIR]
#
# Needs Xvfb and xdotool (installed when missing, as scripts/demo-xvfb does).
set -euo pipefail

build=build
picture=""
work=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --picture) picture=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    -h | --help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "desktop_big_picture: unknown option $1" >&2; exit 2 ;;
  esac
done

program=$build/src/ui/zefrin
[ -x "$program" ] || { echo "build first: $program is missing" >&2; exit 1; }
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  root=()
  [ "$(id -u)" -ne 0 ] && root=(sudo)
  "${root[@]}" apt-get install -y -qq --no-install-recommends xvfb xdotool >/dev/null
fi

work=${work:-$(mktemp -d)}
mkdir -p "$work"
if [ -z "$picture" ]; then
  picture=$work/a0.png
  [ -e "$picture" ] || "$build/src/cli/zefrin-render" --size 9933x14043 --pattern Spider --shape Oval \
    --set contup=400 -o "$picture"
fi
cp "$picture" "$work/edited.png"

# Xvfb picks a free display and says which once it is ready.
rm -f "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.1; done
display=:$(head -1 "$work/display")
home=$work/home
mkdir -p "$home"
cleanup() {
  if [ -n "${zefrin:-}" ]; then kill "$zefrin" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display

# A home of its own: no recovery offer, no settings of the user's.
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_STATE_HOME=$home/.state "$program" "$work/edited.png" \
  >"$work/zefrin.log" 2>&1 &
zefrin=$!

cpu_ticks() { awk '{print $14 + $15}' "/proc/$zefrin/stat"; }
memory() { awk '/VmRSS|VmHWM/ {printf "%s %6.0f MB  ", $1, $2 / 1024}' "/proc/$zefrin/status"; }
now() { date +%s.%N; }
# Waits until the program has used no processor time for half a second.
wait_idle() {
  local last current
  last=$(cpu_ticks)
  while sleep 0.5; do
    current=$(cpu_ticks)
    [ "$current" = "$last" ] && return
    last=$current
  done
}
report() { printf '%-8s %6.1f s   %s\n' "$1" "$(echo "$(now) - $2" | bc)" "$(memory)"; }

start=$(now)
until xdotool search --onlyvisible --name '^Zefrin$' >/dev/null 2>&1; do sleep 0.2; done
wait_idle
report open "$start"
window=$(xdotool search --onlyvisible --name '^Zefrin$' | head -1)
keys() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key --delay 150 "$@"; }

start=$(now)
keys alt+i Return Down Down Return   # Image > Softening Filters > Blur
wait_idle
report blur "$start"

start=$(now)
keys ctrl+z
wait_idle
report undo "$start"

start=$(now)
keys ctrl+shift+z
wait_idle
report redo "$start"

before=$(stat -c %Y.%s "$work/edited.png")
start=$(now)
keys ctrl+s
until [ "$(stat -c %Y.%s "$work/edited.png")" != "$before" ]; do sleep 0.2; done
wait_idle
report save "$start"

# Width and height from the PNG header (ImageMagick's policy refuses posters).
read -r w h < <(od -An -tu1 -j16 -N8 "$work/edited.png" |
  awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8}')
printf 'the picture: %d x %d, its 32-bit pixels %.0f MB; goal: a peak of 2500 MB at most\n' "$w" "$h" \
  "$(echo "$w * $h * 4 / 1048576" | bc -l)"
