#!/usr/bin/env bash
# Redraws the program's pictures into resources/imagens (then commit them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -fPIC "$here/DesenhaImagens.cpp" -o "$work/desenha" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/desenha" "$here/../imagens"
# The bulb belongs to the edit control, which has its own resources.
mv "$here/../imagens/imgEditPadrao.png" "$here/../../src/controls/imgEditPadrao.png"
cd "$here/.."
{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '  <qresource prefix="/">'
  for f in imagens/*.png imagens/*.jpg; do [ -e "$f" ] && echo "    <file>$f</file>"; done
  echo '  </qresource>'
  echo '</RCC>'
} > RIRidezirodAr.qrc
