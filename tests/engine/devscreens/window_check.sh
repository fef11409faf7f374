#!/bin/sh
# Drives the developer screens in a real window under Xvfb the way a person
# would (xdotool moves and clicks the mouse) and saves what the screen shows
# (ImageMagick's `import`). Not part of ctest: a developer runs it by hand.
#   tests/engine/devscreens/window_check.sh [BUILD_DIR] [OUT_DIR]
# Needs xvfb-run, xdotool and imagemagick.
set -eu
BUILD=${1:-build}
OUT=${2:-/tmp/gearfront-window-check}
APP=$(cd "$BUILD" && pwd)/app/gearfront
mkdir -p "$OUT"
for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

# Runs inside the virtual display. $1 = scene, then the steps function name.
run_scene() {
    scene=$1
    steps=$2
    data=$OUT/data-$scene
    rm -rf "$data"
    SDL_AUDIODRIVER=dummy "$APP" --scene "$scene" --data-dir "$data" >"$OUT/$scene.log" 2>&1 &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name '^Gearfront$' | head -n 1)
    sleep 1.5
    $steps "$win"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

shot() {  # window id, file
    import -window "$1" "$OUT/$2"
    echo "saved $OUT/$2"
}

click() {  # window id, x, y (window pixels)
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.15
    xdotool click 1
    sleep 0.3
}

drag() {  # window id, x1, y1, x2, y2
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.1
    xdotool mousedown 1
    steps=10
    i=1
    while [ $i -le $steps ]; do
        x=$(( $2 + ($4 - $2) * i / steps ))
        y=$(( $3 + ($5 - $3) * i / steps ))
        xdotool mousemove --window "$1" "$x" "$y"
        sleep 0.03
        i=$((i + 1))
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}

gallery_steps() {
    shot "$1" widgetgallery-window-start.png
    click "$1" 137 140          # "Press me" twice
    click "$1" 137 140
    click "$1" 137 349          # Option B
    drag "$1" 190 447 68 447    # slider handle from 60 % towards 20 %
    click "$1" 137 525          # the name field, then type into it
    xdotool type --window "$1" --delay 60 "Ada"
    sleep 0.3
    drag "$1" 270 700 270 560   # scroll the list up
    sleep 0.8
    shot "$1" widgetgallery-window-after.png
}

physics_steps() {
    sleep 2.5
    shot "$1" physicsdemo-window-fallen.png
    # Pick up the orange box resting on the ground, carry it up and left, and
    # take the picture while it is still held.
    xdotool mousemove --window "$1" 270 800
    sleep 0.1
    xdotool mousedown 1
    i=1
    while [ $i -le 12 ]; do
        xdotool mousemove --window "$1" $((270 - 12 * i)) $((800 - 30 * i))
        sleep 0.04
        i=$((i + 1))
    done
    sleep 0.4
    shot "$1" physicsdemo-window-dragged.png
    xdotool mouseup 1
    sleep 1.5
    shot "$1" physicsdemo-window-dropped.png
}

services_steps() {
    shot "$1" devservices-window-overlay.png
    click "$1" 162 198          # "Show interstitial"
    sleep 1.2
    shot "$1" devservices-window-interstitial.png
    sleep 4.5
    shot "$1" devservices-window-interstitial-closable.png
    click "$1" 500 35           # the close button
    sleep 0.6
    click "$1" 162 282          # "Show banner"
    sleep 0.6
    shot "$1" devservices-window-banner.png
    click "$1" 162 240          # "Show rewarded"
    sleep 0.8
    shot "$1" devservices-window-rewarded.png
    click "$1" 460 35           # skip before the countdown ends: no reward
    sleep 0.6
    click "$1" 162 324          # "Net off"
    sleep 0.6
    shot "$1" devservices-window-after.png
}

export OUT APP
if [ -z "${GEARFRONT_IN_XVFB:-}" ]; then
    GEARFRONT_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$BUILD" "$OUT"
fi
run_scene WidgetGallery gallery_steps
# The headless screenshot of the same screen, scaled to the window, against
# what the window showed before any input.
printf 'wait 1\nscreenshot %s\nquit\n' "$OUT/widgetgallery-headless.png" >"$OUT/headless.script"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$APP" --headless --scene WidgetGallery --data-dir "$OUT/data-headless" \
    --script "$OUT/headless.script" >"$OUT/headless.log" 2>&1
convert "$OUT/widgetgallery-headless.png" -resize 540x960 "$OUT/widgetgallery-headless-half.png"
printf 'headless vs window RMSE: '
compare -metric RMSE "$OUT/widgetgallery-window-start.png" "$OUT/widgetgallery-headless-half.png" \
    "$OUT/widgetgallery-diff.png" 2>&1 || true
echo
run_scene PhysicsDemo physics_steps
run_scene DevServices services_steps
