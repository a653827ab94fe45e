#!/usr/bin/env bash
# Builds the Debian package build-package/quantix_<version>_amd64.deb from a Release build
# (CPack's DEB generator; dependencies found by dpkg-shlibdeps), then checks it: the
# AppStream metadata with appstreamcli, every program file for relro and bind-now with
# readelf, the package with lintian (no errors allowed), and
# the program from the package's files extracted with dpkg-deb -x, with a fresh HOME.
#
#   scripts/package.sh                 build and check
#   scripts/package.sh --install-test  also install it with apt-get (as root, or through
#                                      sudo), start it as its menu entry does under Xvfb,
#                                      convert from the command line, and remove it again
set -euo pipefail
cd "$(dirname "$0")/.."

install_test=0
case "${1:-}" in
  "") ;;
  --install-test) install_test=1 ;;
  *) echo "Usage: scripts/package.sh [--install-test]" >&2; exit 2 ;;
esac

scripts/install-deps.sh package
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Debian's hardening flags (stack protector, fortified functions, read-only relocations
# bound at start-up), for the program and for the libraries it loads alike.
ldflags="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUANTIX_SYSTEM_INSTALL=ON \
      -DQUANTIX_TESTS=OFF -DQUANTIX_BENCH=OFF "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
      -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
# JOBS narrows the build on a shared machine.
cmake --build build-package -j"${JOBS:-$(nproc)}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
deb=build-package/quantix_${version}_amd64.deb
rm -f "$deb"
(cd build-package && cpack -G DEB)
[ -f "$deb" ] || { echo "package.sh: CPack wrote no $deb" >&2; exit 1; }
echo "== $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Depends\|Installed-Size\):/&/p'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

echo "== appstreamcli validate"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
echo "== desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/quantix.desktop"

echo "== hardening"
# Every program file: relocations read-only (GNU_RELRO) and bound at start-up (BIND_NOW).
hardening_faults=0
while IFS= read -r -d '' f; do
  file -b "$f" | grep -q '^ELF' || continue
  if ! readelf -lW "$f" | grep -q GNU_RELRO ||
     ! readelf -dW "$f" | grep -Eq 'BIND_NOW|\(FLAGS_1\).* NOW( |$)'; then
    echo "package.sh: ${f#"$work/root"} is linked without -z relro -z now" >&2
    hardening_faults=1
  else
    echo "${f#"$work/root"}: relro, bind now"
  fi
done < <(find "$work/root" -type f -print0)
[ "$hardening_faults" -eq 0 ] || exit 1

echo "== lintian"
# lintian exits non-zero when it finds an error; warnings are listed and allowed.
lintian --info "$deb" | tee "$work/lintian.txt"
echo "lintian: $(grep -c '^E:' "$work/lintian.txt" || true) error(s)," \
     "$(grep -c '^W:' "$work/lintian.txt" || true) warning(s)"

echo "== the extracted program with a fresh HOME"
home="$work/home"
mkdir -p "$home"
program="$work/root/usr/lib/quantix/quantix"
HOME=$home XDG_DATA_HOME= "$program" --convert 5 feet meters | grep -qx 1.524
[ -f "$home/.local/share/quantix/conversions.mdb" ] ||
  { echo "package.sh: no user copy in $home/.local/share/quantix" >&2; exit 1; }
[ ! -e "$work/root/usr/lib/quantix/conv_def.txt" ]
echo "converts, and keeps its database in \$HOME/.local/share/quantix"
HOME=$home XDG_DATA_HOME= "$program" 5 ft in m | grep -qx "1.524 meters"
echo "answers a query"

echo "== the desktop's search and the shells' completions"
# The bus starts the service by the program's full path; the shell and KRunner find it by
# its bus name and object path.
service=$work/root/usr/share/dbus-1/services/org.example.quantix.SearchProvider.service
grep -qx "Exec=/usr/bin/quantix --search-service" "$service"
grep -qx "BusName=org.example.quantix.SearchProvider" \
  "$work"/root/usr/share/gnome-shell/search-providers/org.example.quantix.search-provider.ini
grep -qx "X-Plasma-DBusRunner-Service=org.example.quantix.SearchProvider" \
  "$work/root/usr/share/krunner/dbusplugins/quantix.desktop"
bash -n "$work/root/usr/share/bash-completion/completions/quantix"
[ -f "$work/root/usr/share/zsh/vendor-completions/_quantix" ]
echo "service file, search provider, runner description and completions in place"

[ "$install_test" -eq 1 ] || exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "== apt-get install ./$deb"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb"
dpkg-query -W -f='${Package} ${Version} ${Status}\n' quantix

echo "== the menu entry's command under Xvfb"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/quantix.desktop)
echo "Exec=$exec_line"
home="$work/installed-home"
mkdir -p "$home"
set +e
# The window is up once its load has written the saved defaults into the user's folder.
HOME=$home XDG_DATA_HOME= timeout 120 xvfb-run -a sh -c "$exec_line & pid=\$!
  for i in \$(seq 100); do [ -f '$home/.local/share/quantix/conv_def.txt' ] && break; sleep 0.5; done
  sleep 1
  xwininfo -root -tree | grep -o '\"Quantix\": ([^)]*)' | head -1
  kill \$pid; wait \$pid"
set -e
[ -f "$home/.local/share/quantix/conv_def.txt" ] ||
  { echo "package.sh: the window did not load (no conv_def.txt in the user's folder)" >&2; exit 1; }
echo "the converter window loaded: $home/.local/share/quantix holds $(ls "$home/.local/share/quantix" | tr '\n' ' ')"

echo "== the command line"
HOME=$home quantix --convert 5 feet meters
HOME=$home quantix --list | head -3
man -w quantix
if [ "$(id -u)" -eq 0 ]; then
  # As an ordinary user (root may write the program folder all the same).
  nobody_home="$work/nobody"
  mkdir -p "$nobody_home"
  chmod 755 "$work"
  chown 65534:65534 "$nobody_home"
  HOME=$nobody_home setpriv --reuid=65534 --regid=65534 --clear-groups quantix --convert 1 mile kilometers
  [ -f "$nobody_home/.local/share/quantix/conversions.mdb" ]
  echo "as nobody: converts, with its copy in $nobody_home/.local/share/quantix"
fi

echo "== apt-get remove quantix"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q quantix
if [ -e /usr/lib/quantix ] || [ -e /usr/bin/quantix ]; then
  echo "package.sh: files left after removal" >&2; exit 1
fi
[ -f "$home/.local/share/quantix/conversions.mdb" ]
echo "removed; the user's data folder is left as it was"
