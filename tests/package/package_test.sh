#!/usr/bin/env bash
# Makes the Debian package from the finished build, unpacks it into a
# temporary root and checks what a user gets: the package's version and
# dependencies, the installed hengmu-cli run from another folder (it must
# find its content store in ../share/hengmu), the desktop entry, the AppStream
# file, the icons, the manual page and the shell completion.
# Usage: package_test.sh BUILD_DIR PROJECT_VERSION
set -euo pipefail
build="$1"
version="$2"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Packaging takes what the build made; it builds nothing itself.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$work"/out/hengmu_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one hengmu_*.deb, got: ${debs[*]}"
deb="${debs[0]}"

[ "$(dpkg-deb -f "$deb" Package)" = hengmu ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), project $version"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in fonts-noto-cjk qt6-qpa-plugins libqt6widgets6 libqt6printsupport6 libqt6svg6 libsqlite3-0 libc6; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
for f in bin/hengmu bin/hengmu-cli share/hengmu/dream.dll share/hengmu/MokFile.dll share/hengmu/MokBirth.dll \
  share/hengmu/Tgcode.dll share/hengmu/doc/guide.html share/applications/example.hengmu.Hengmu.desktop \
  share/metainfo/example.hengmu.Hengmu.metainfo.xml share/icons/hicolor/scalable/apps/example.hengmu.Hengmu.svg \
  share/icons/hicolor/48x48/apps/example.hengmu.Hengmu.png share/icons/hicolor/128x128/apps/example.hengmu.Hengmu.png \
  share/icons/hicolor/256x256/apps/example.hengmu.Hengmu.png share/man/man1/hengmu-cli.1.gz \
  share/bash-completion/completions/hengmu-cli; do
  [ -s "$usr/$f" ] || fail "missing /usr/$f"
done
ls "$usr"/share/hengmu/shensha/*.txt >/dev/null 2>&1 || fail "missing /usr/share/hengmu/shensha"
for size in 48 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/example.hengmu.Hengmu.png"
  # The PNG header: width and height as 32-bit big-endian numbers.
  dims=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')
  expected=" 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))"
  [ "$dims" = "$expected" ] || fail "$png is not ${size}x${size}:$dims"
done

# The installed program, run from elsewhere, finds its store and reads.
cli="$usr/bin/hengmu-cli"
cd "$work"
[ "$("$cli" --version)" = "hengmu-cli $version" ] || fail "hengmu-cli --version: $("$cli" --version)"
"$cli" --today 2024-06-01 --surname 王 --given 明 --year 2000 --month 1 --day 1 run 八字详批 \
  >"$work/report.txt" 2>"$work/report.err" || fail "hengmu-cli run 八字详批: $(cat "$work/report.err")"
[ ! -s "$work/report.err" ] || fail "hengmu-cli wrote to stderr: $(cat "$work/report.err")"
grep -qx '八字：己卯   丙子   戊午   壬子' "$work/report.txt" || fail "no chart in the report: $(head -5 "$work/report.txt")"
[ "$("$cli" check)" = 内容库完好 ] || fail "installed store check: $("$cli" check 2>&1)"

desktop-file-validate "$usr/share/applications/example.hengmu.Hengmu.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/example.hengmu.Hengmu.metainfo.xml" || fail "appstreamcli validate"

# The manual page lists every command the program has.
man_text=$(gzip -dc "$usr/share/man/man1/hengmu-cli.1.gz")
for verb in $("$cli" --help | sed -n '/^命令:/,$ { /^  [a-z]/ { s/^  \([a-z]*\).*/\1/; p } }'); do
  grep -q "^\.B[I]* $verb\b" <<<"$man_text" || fail "the manual page does not list $verb"
done

# Completing a command and an option value.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _hengmu_cli; echo "${COMPREPLY[*]}"' \
    _ "$usr/share/bash-completion/completions/hengmu-cli" "$@"
}
[ "$(complete_words "$cli" lun)" = lunar ] || fail "completing lun: $(complete_words "$cli" lun)"
[ "$(complete_words "$cli" --sex "")" = "男 女" ] || fail "completing --sex: $(complete_words "$cli" --sex "")"
[ "$(complete_words "$cli" --vers)" = --version ] || fail "completing --vers"
[ "$(complete_words "$cli" zeri 嫁)" = 嫁娶 ] || fail "completing zeri 嫁: $(complete_words "$cli" zeri 嫁)"
[ "$(complete_words "$cli" zeri 嫁娶 2027-01-01 2027-12-31 --animal 狗)" = 狗 ] || fail "completing --animal"
echo "package ok: $(basename "$deb")"
