#!/bin/sh
# `make install` as an ordinary user: no sudo, no PREFIX, nothing built.
# It must land in the user's ~/.local (where the desktop menu looks), run
# from there, and leave the build tree as it was but for cmake's list of
# installed files. Run as root, the install itself runs as nobody.
#   install_as_user.sh SOURCE_DIR BUILD_DIR SCRATCH_DIR
set -eu
source_dir=$1
build_dir=$2
scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch/home"
stamp="$scratch/stamp"
touch "$stamp"
sleep 1 # file times have one-second steps on some file systems

manifest="$build_dir/install_manifest.txt"
as_user() { "$@"; }
if [ "$(id -u)" = 0 ]; then
  user=nobody
  if ! setpriv --reuid="$user" --regid=nogroup --clear-groups test -x "$build_dir/src/ui/zefrin" -a -r "$source_dir/Makefile"; then
    echo "skipped: $user cannot read $source_dir and $build_dir (a checkout inside a private home folder)"
    exit 77
  fi
  chown -R "$user" "$scratch"
  # cmake writes its list of installed files into the build tree; an
  # ordinary user owns the tree it built, here only that one file.
  touch "$manifest"
  chown "$user" "$manifest"
  trap 'chown --reference="$build_dir" "$manifest"' EXIT
  as_user() { setpriv --reuid="$user" --regid=nogroup --clear-groups "$@"; }
fi

as_user env -i HOME="$scratch/home" PATH="$PATH" \
  make --no-print-directory -C "$source_dir" install BUILD_DIR="$build_dir" >"$scratch/out" 2>&1 || {
  cat "$scratch/out"; echo "make install failed as $(as_user id -un)"; exit 1; }

prefix="$scratch/home/.local"
grep -q "installed under $prefix" "$scratch/out" || { cat "$scratch/out"; echo "no word of $prefix"; exit 1; }
for f in bin/zefrin bin/zefrin-render share/applications/org.zefrin.zefrin.desktop \
         share/icons/hicolor/scalable/apps/org.zefrin.zefrin.svg share/zefrin/help/index.html; do
  [ -e "$prefix/$f" ] || { echo "not installed: $prefix/$f"; exit 1; }
done
as_user "$prefix/bin/zefrin-render" --version | grep -q '^zefrin-render [0-9]' || { echo "installed zefrin-render does not run"; exit 1; }

# A build would touch ninja's log and the programs (other tests write
# their own files into the tree meanwhile).
changed=$(find "$build_dir/src" "$build_dir"/.ninja_* -newer "$stamp" -print | head -5)
[ -z "$changed" ] || { echo "make install changed the build tree:"; echo "$changed"; exit 1; }

# Nothing built yet: a clear word, not a build.
as_user env -i HOME="$scratch/home" PATH="$PATH" \
  make --no-print-directory -C "$source_dir" install BUILD_DIR="$scratch/empty-build" >"$scratch/out" 2>&1 && {
  echo "install from an empty build tree succeeded"; exit 1; }
grep -q "nothing is built yet" "$scratch/out" || { cat "$scratch/out"; exit 1; }
[ ! -e "$scratch/empty-build" ] || { echo "install made a build tree"; exit 1; }
rm -rf "$scratch"
echo "installed as $(as_user id -un) into ~/.local"
