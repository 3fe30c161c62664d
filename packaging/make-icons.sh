#!/usr/bin/env bash
# Renders the application icon from icons/lichtkurven.svg into the PNG sizes a desktop menu asks
# for, and the 32 x 32 picture in 16 colours that the program embeds. Needs librsvg2-bin and
# imagemagick; the results are committed, so building the program does not need either.
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" lichtkurven.svg -o "lichtkurven-$size.png"
  # Drop the time stamps so that the same drawing always gives the same bytes.
  mogrify -strip "lichtkurven-$size.png"
done
convert lichtkurven-32.png -background '#414141' -alpha remove -dither None -colors 16 \
  -strip PNG8:lichtkurven-32x32-16.png
