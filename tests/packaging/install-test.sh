#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under the package's prefix
# (/usr) and runs what was installed, as a user of the package would:
#   install-test.sh BUILD_DIR APP_ID DOCUMENT_ICON VERSION HELP_PROBE
# the layout of the files, then, as an ordinary user (nobody, when this runs
# as root) over an install tree nobody may write to: the command lines'
# --help and --version without a display, ozmira-cli calc on an installed
# example, the installed ozmira on the offscreen platform finding its data
# files in share/ozmira (and the German language file), and the installed
# manual: F1's page opens and its search finds a word (HELP_PROBE, a helper
# of the build that runs the program's help window over a given manual).
set -euo pipefail
build=$1 app_id=$2 document_icon=$3 version=$4 help_probe=$5

work=$(mktemp -d)
program_pid=
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
root="$work/root/usr"

# The layout: programs, data folder, the desktop's files, documentation.
for file in bin/ozmira bin/ozmira-cli \
  share/ozmira/OzmiraPro.qhc share/ozmira/OzmiraPro.qch \
  share/ozmira/examples/plain-monthly.ozp share/ozmira/examples/car-loan.ozp \
  "share/applications/$app_id.desktop" "share/mime/packages/$app_id.xml" \
  "share/metainfo/$app_id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$app_id.svg" \
  "share/icons/hicolor/scalable/mimetypes/$document_icon.svg" \
  share/man/man1/ozmira.1.gz share/man/man1/ozmira-cli.1.gz \
  share/doc/ozmira/copyright share/doc/ozmira/changelog.gz; do
  [[ -f "$root/$file" ]] || fail "not installed: $file"
done
# Every PNG of the icon theme is as large as its folder says.
for size in 16 22 24 32 48 64 128 256; do
  for png in "apps/$app_id.png" "mimetypes/$document_icon.png"; do
    file="$root/share/icons/hicolor/${size}x${size}/$png"
    [[ -f "$file" ]] || fail "not installed: $file"
    read -r -a header < <(od -An -tu1 -j16 -N8 "$file")
    width=$(((header[2] << 8) + header[3]))
    height=$(((header[6] << 8) + header[7]))
    [[ "$width x $height" == "$size x $size" ]] || fail "$file is $width x $height"
  done
done

# The manual pages format without a warning.
for page in ozmira ozmira-cli; do
  warnings=$(man --warnings -E UTF-8 -l "$root/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "man $page: $warnings"
done

# From here on the installed files are run as a user of the package runs
# them: not their owner, and unable to write anywhere in the install tree.
# The user's own files (home, cache, settings) are in a folder of theirs.
chmod 755 "$work"
chmod -R a-w "$work/root"
touch "$work/read-only-since"
mkdir -p "$work/home"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  if command -v setpriv >/dev/null; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  elif command -v runuser >/dev/null; then
    as_user=(runuser -u nobody --)
  fi
  if [[ ${#as_user[@]} -gt 0 ]] && ! "${as_user[@]}" test -x "$help_probe"; then
    echo "note: nobody cannot run the build's programs from $help_probe"
    as_user=()
  fi
  if [[ ${#as_user[@]} -gt 0 ]]; then
    chown nobody "$work/home"
  else
    echo "SKIPPED: running as an ordinary user (no setpriv or runuser to become nobody); the installed files run as root"
  fi
fi
user_env=(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
  XDG_CACHE_HOME="$work/home/cache" OZMIRA_REGISTRY="$work/home/registry.sqlite3")

# The command lines, with no display at all.
nodisplay=("${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[[ "$("${nodisplay[@]}" "$root/bin/ozmira" --version)" == "ozmira $version" ]] ||
  fail "ozmira --version"
"${nodisplay[@]}" "$root/bin/ozmira" --help | grep -q "^Usage: ozmira " || fail "ozmira --help"
[[ "$("${nodisplay[@]}" "$root/bin/ozmira-cli" --version)" == "ozmira-cli $version" ]] ||
  fail "ozmira-cli --version"
"${nodisplay[@]}" "$root/bin/ozmira-cli" --help | grep -q "ozmira-cli pdf" || fail "ozmira-cli --help"
status=0
"${as_user[@]}" env QT_QPA_PLATFORM=offscreen "$root/bin/ozmira" --frobnicate 2>"$work/wrong.txt" || status=$?
[[ $status -eq 1 ]] && grep -q "frobnicate" "$work/wrong.txt" || fail "ozmira --frobnicate ended with $status"
status=0
"${as_user[@]}" "$root/bin/ozmira-cli" calc --frobnicate 2>/dev/null || status=$?
[[ $status -eq 1 ]] || fail "ozmira-cli calc --frobnicate ended with $status"

# ozmira-cli on an installed example.
"${as_user[@]}" "${user_env[@]}" "$root/bin/ozmira-cli" calc "$root/share/ozmira/examples/plain-monthly.ozp" --format json \
  >"$work/calc.json" || fail "ozmira-cli calc ended with $?"
grep -q '"results"' "$work/calc.json" || fail "ozmira-cli calc printed no results"

# The installed program on the offscreen platform, in a home of its own:
# it reports each data file it looks up (ozmira.files), and must find them
# in share/ozmira.
expected=("OzmiraPro.qhc found: $root/share/ozmira/OzmiraPro.qhc")
if [[ -f "$root/share/ozmira/ozmira.DEU" ]]; then
  expected+=("ozmira.DEU found: $root/share/ozmira/ozmira.DEU")
else
  echo "note: the build installs no language file yet; the German lookup is not checked"
fi
"${as_user[@]}" "${user_env[@]}" QT_QPA_PLATFORM=offscreen \
  QT_LOGGING_RULES="ozmira.files.debug=true" \
  "$root/bin/ozmira" 2>"$work/program.log" &
program_pid=$!
for line in "${expected[@]}"; do
  for _ in $(seq 600); do
    grep -qF "$line" "$work/program.log" && break
    kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "ozmira ended early"; }
    sleep 0.1
  done
  grep -qF "$line" "$work/program.log" || { cat "$work/program.log" >&2; fail "never logged: $line"; }
done
# Running, not ending with an error once its files are found.
sleep 1
kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "ozmira ended"; }
kill "$program_pid" 2>/dev/null || true
program_pid=

# The installed manual: F1's page, and a search that finds its word.
"${as_user[@]}" "${user_env[@]}" QT_QPA_PLATFORM=offscreen "$help_probe" \
  "$root/share/ozmira/OzmiraPro.qhc" balloon >"$work/help.txt" 2>"$work/help.log" ||
  { cat "$work/help.log" >&2; fail "the installed manual as $("${as_user[@]}" id -un): $(cat "$work/help.txt")"; }
grep -q "^page: main-window.html hits: [1-9]" "$work/help.txt" || fail "help: $(cat "$work/help.txt")"
[[ -z "$(find "$root" -newer "$work/read-only-since" -print -quit)" ]] ||
  fail "written into the install tree: $(find "$root" -newer "$work/read-only-since")"
echo "installed into $root, run as $("${as_user[@]}" id -un) over a read-only tree: command lines, ozmira-cli calc, ozmira on offscreen, the manual ($(cat "$work/help.txt"))"
