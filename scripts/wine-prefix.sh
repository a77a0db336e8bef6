# The Wine prefix and the X server that the Win32 tests and the start-up benchmark
# run the program in: sourced by them. paarfix_wine_session starts Xvfb on a free
# display and sets DISPLAY and the locale; paarfix_wine_prefix makes $WINEPREFIX
# anew and needs DISPLAY set. Run with WINEDLLOVERRIDES including winemenubuilder.exe=d,
# a shortcut that a program creates makes no menu entry on the host.

# Starts Xvfb on a free display, exports DISPLAY, and on exit stops the Wine server,
# the X server and removes the session's folder. Returns 1 if Xvfb does not start.
paarfix_wine_session() {
  # Wine maps Unix file names through the locale's encoding: under the C locale (no
  # LANG) it gets names such as "Herz König.bmp" wrong and the program shows no
  # window. A fixed locale also keeps Wine's own texts the same on every machine.
  export LC_ALL=C.UTF-8
  session=$(mktemp -d)
  trap paarfix_wine_session_end EXIT
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$session/display" ] && break; sleep 0.1; done
  if [ ! -s "$session/display" ]; then
    echo "wine-prefix: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=:$(cat "$session/display")
}
paarfix_wine_session_end() {
  wineserver -k 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$session"
}

paarfix_wine_prefix() {
  rm -rf "$WINEPREFIX"
  # No Mono or Gecko: their installers would wait for a download.
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
  # Without Managed=N every window waits for a window manager that is not there.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
  # Wine links the user's Desktop, Documents and the like to $HOME: an installer's
  # desktop shortcut would land there. In this prefix they are folders of its own.
  local folder
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$folder" ]; then
      rm "$folder"
      mkdir "$folder"
    fi
  done
  # Debian's Wine 8 leaves the prefix's Fonts folder empty and does not read its own
  # fonts (fonts-wine) where they are installed. Without them Marlett, Tahoma and
  # MS Sans Serif become fontconfig's faces: the caption buttons show the letters
  # 0, 1 and r, and the menu bar cuts off the end of "Bilderwahl".
  local fonts=/usr/share/wine/fonts
  if [ ! -f "$fonts/marlett.ttf" ]; then
    echo "wine-prefix: $fonts/marlett.ttf is missing: install fonts-wine" >&2
    return 1
  fi
  ln -s "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
}
