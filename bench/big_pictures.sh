#!/usr/bin/env bash
# Big pictures side by side: zefrin-image beside libvips' `vips` command on
# an A0 poster (9933 x 14043, 300 dpi) and on a 4000 x 3000 picture, whole
# processes with PNG in and PNG out, the two tools taking turns. Prints the
# wall time and the peak resident memory of every run (medians over the
# rounds), Zefrin's ratio to vips beside the goals, and the file sizes.
#
# The pixels of every Zefrin output can be recorded (--record FILE) and
# checked against such a record later (--check FILE): a faster reader or
# writer must not change a single pixel.
#
#   bench/big_pictures.sh [--build DIR] [--work DIR] [--sizes a0,small]
#                         [--rounds N] [--a0-rounds N] [--only OP,OP]
#                         [--record FILE] [--check FILE] [--no-vips]
set -euo pipefail

build=build
work=""
sizes="a0,small"
rounds=3
a0_rounds=1
only=""
record=""
check=""
with_vips=1

while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --sizes) sizes=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --a0-rounds) a0_rounds=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --record) record=$2; shift 2 ;;
    --check) check=$2; shift 2 ;;
    --no-vips) with_vips=0; shift ;;
    -h | --help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "big_pictures: unknown option $1" >&2; exit 2 ;;
  esac
done

image=$build/src/cli/zefrin-image
render=$build/src/cli/zefrin-render
for tool in "$image" "$render"; do
  [ -x "$tool" ] || { echo "big_pictures: $tool is not built (make build)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "big_pictures: /usr/bin/time is missing (scripts/install-peer-deps)" >&2; exit 2; }
if [ "$with_vips" = 1 ] && ! command -v vips >/dev/null; then
  echo "big_pictures: vips is missing (scripts/install-peer-deps installs libvips-tools)" >&2
  exit 2
fi
[ -n "$work" ] || work=$build/big-pictures
mkdir -p "$work"
if [ -n "$record" ]; then : >"$record"; fi

# The operations: a name, zefrin-image's options, and the vips command that
# does the same work ("IN" and "OUT" stand for the files; HALF for half the
# size). Floyd-Steinberg has no vips command of its own: the two-colour
# palette save with full dithering is the nearest.
operations=(
  "copy||copy IN OUT"
  "blur|--blur|conv IN OUT MASK --precision integer"
  "negative|--negative|invert IN OUT"
  "grey|--grey|colourspace IN OUT b-w"
  "median|--median|rank IN OUT 3 3 4"
  "quarter turn|--rotate 90|rot IN OUT d90"
  "half size|--resample HALF|resize IN OUT 0.5"
  "Floyd-Steinberg|--bw|pngsave IN OUT --palette --bitdepth 1 --dither 1"
)

# Wall seconds, peak resident kilobytes and processor seconds (user and
# system, all threads) of one command, as "WALL KB CPU"; "fail" when it did
# not succeed. On a machine shared with other work the processor time is
# the steadier of the two times.
measure() {
  local stats=$work/time.txt
  if /usr/bin/time -f '%e %M %U %S' -o "$stats" "$@" >/dev/null 2>"$work/stderr.txt"; then
    awk '{ printf "%s %s %.2f\n", $1, $2, $3 + $4 }' "$stats"
  else
    echo "fail"
    sed 's/^/    /' "$work/stderr.txt" >&2
  fi
}

median() { sort -n | awk 'NF { v[++n] = $1 } END { if (n == 0) print "-"; else print v[int((n + 1) / 2)] }'; }

pixels_md5() {
  vips rawsave "$1" "$work/pixels.raw" >/dev/null && md5sum <"$work/pixels.raw" | cut -d' ' -f1
  rm -f "$work/pixels.raw"
}

render_args=(--pattern Random --colors 8 --set modeparam1=10000 --seed 2026)

# The test picture, made once and kept for the next run.
make_picture() {
  local name=$1 size=$2 file=$work/$1.png
  if [ ! -s "$file" ]; then
    echo "making $file ($size, 10,000 Random lines, seed 2026)"
    "$render" "${render_args[@]}" --size "$size" -o "$file" 2>/dev/null
  fi
}

printf '# %s, load average: %s\n' "$(date -u '+%Y-%m-%d %H:%M UTC')" "$(cut -d' ' -f1-3 /proc/loadavg)"
mask=$work/box3.mat
printf '3 3 9 0\n1 1 1\n1 1 1\n1 1 1\n' >"$mask"

IFS=',' read -r -a size_list <<<"$sizes"
failures=0
for which in "${size_list[@]}"; do
  case "$which" in
    a0) name=a0; width=9933; height=14043; n=$a0_rounds ;;
    small) name=small; width=4000; height=3000; n=$rounds ;;
    *) echo "big_pictures: unknown size $which (a0 or small)" >&2; exit 2 ;;
  esac
  make_picture "$name" "${width}x${height}"
  input=$work/$name.png
  goal_kb=$(((width * height * 4 * 2 + 64 * 1024 * 1024) / 1024))
  echo
  echo "== $name: ${width} x ${height}, $n round(s); memory goal $((goal_kb / 1024)) MB, time goal 0.8 x vips"
  printf '%-16s %9s %9s %7s  %9s %9s %7s  %9s %9s %7s  %10s %10s\n' operation "zefrin s" "vips s" ratio \
    "zef cpu" "vips cpu" ratio "zefrin MB" "vips MB" ratio "zefrin KB" "vips KB"
  # zefrin-render drawing the picture anew: its memory against the goal of
  # 1.2 x the picture's 32-bit pixels at A0 (the ratio column says how far;
  # at smaller sizes the program's own 20 MB or so weigh more).
  if [ -z "$only" ] || [[ ",$only," == *",render,"* ]]; then
    read -r t m c <<<"$(measure "$render" "${render_args[@]}" --size "${width}x${height}" -o "$work/$name-render.png")"
    if [ "$t" = fail ]; then
      failures=$((failures + 1))
    else
      awk -v t="$t" -v m="$m" -v pixels=$((width * height * 4)) -v size="$(stat -c %s "$work/$name-render.png")" -v name="$name" -v c="$c" 'BEGIN {
        r = m * 1024 / pixels
        printf "%-16s %9.2f %9s %7s  %9.2f %9s %7s  %9.0f %9s %7s  %10.0f %10s%s\n", "render", t, "-", "-", c, "-", "-",
          m / 1024, "-",
          sprintf("%.2fxpx", r), size / 1024, "-", (name == "a0" && r > 1.2 ? " over memory goal (1.2 x pixels)" : "")
      }'
    fi
    rm -f "$work/$name-render.png"
  fi
  for entry in "${operations[@]}"; do
    IFS='|' read -r op zefrin_args vips_args <<<"$entry"
    if [ -n "$only" ] && [[ ",$only," != *",$op,"* ]]; then continue; fi
    zefrin_args=${zefrin_args//HALF/$((width / 2))x$((height / 2))}
    vips_args=${vips_args//MASK/$mask}
    zefrin_out=$work/$name-zefrin.png
    vips_out=$work/$name-vips.png
    zt=() zm=() zc=() vt=() vm=() vc=()
    for ((round = 0; round < n; ++round)); do
      # shellcheck disable=SC2086  # the options are words
      read -r t m c <<<"$(measure "$image" "$input" -o "$zefrin_out" $zefrin_args)"
      if [ "$t" = fail ]; then failures=$((failures + 1)); continue; fi
      zt+=("$t") zm+=("$m") zc+=("$c")
      if [ "$with_vips" = 1 ]; then
        args=${vips_args//IN/$input}
        # shellcheck disable=SC2086
        read -r t m c <<<"$(measure vips ${args//OUT/$vips_out})"
        if [ "$t" != fail ]; then vt+=("$t") vm+=("$m") vc+=("$c"); fi
      fi
    done
    [ ${#zt[@]} -gt 0 ] || continue
    z_time=$(printf '%s\n' "${zt[@]}" | median)
    z_mem=$(printf '%s\n' "${zm[@]}" | median)
    v_time=$(printf '%s\n' "${vt[@]}" | median)
    v_mem=$(printf '%s\n' "${vm[@]}" | median)
    z_cpu=$(printf '%s\n' "${zc[@]}" | median)
    v_cpu=$(printf '%s\n' "${vc[@]}" | median)
    z_size=$(stat -c %s "$zefrin_out")
    v_size=-
    [ -s "$vips_out" ] && [ "$v_time" != - ] && v_size=$(stat -c %s "$vips_out")
    awk -v op="$op" -v zt="$z_time" -v vt="$v_time" -v zm="$z_mem" -v vm="$v_mem" -v goal="$goal_kb" \
      -v zs="$z_size" -v vs="$v_size" -v zc="$z_cpu" -v vc="$v_cpu" 'BEGIN {
        tr = vt == "-" || vt == 0 ? "-" : sprintf("%.2f", zt / vt)
        cr = vc == "-" || vc == 0 ? "-" : sprintf("%.2f", zc / vc)
        mr = vm == "-" ? "-" : sprintf("%.1f", zm / vm)
        vmb = vm == "-" ? "-" : sprintf("%.0f", vm / 1024)
        flag = zm > goal ? " over memory goal" : ""
        printf "%-16s %9.2f %9s %7s  %9.2f %9s %7s  %9.0f %9s %7s  %10.0f %10s%s\n", op, zt, vt, tr, zc, vc, cr,
          zm / 1024, vmb, mr, zs / 1024, vs == "-" ? "-" : sprintf("%.0f", vs / 1024), flag
      }'
    if [ -n "$record" ] || [ -n "$check" ]; then
      sum=$(pixels_md5 "$zefrin_out")
      key="$name|$op"
      [ -z "$record" ] || echo "$key|$sum" >>"$record"
      if [ -n "$check" ]; then
        expected=$(grep -F "$key|" "$check" | cut -d'|' -f3 || true)
        if [ -z "$expected" ]; then
          echo "   (no recorded pixels for $key)"
        elif [ "$expected" != "$sum" ]; then
          echo "   PIXELS DIFFER from the record for $key"
          failures=$((failures + 1))
        fi
      fi
    fi
  done
  rm -f "$work/$name-zefrin.png" "$work/$name-vips.png"
done
printf '# done, load average: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
[ "$failures" -eq 0 ]
