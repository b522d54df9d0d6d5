# The scripts' library, sourced by every shell script of the repository, from
# wherever it is (tools/, release/, oci/, bench/, machine/):
#
#   . "$(dirname "$0")/../tools/lib.sh"
#
# It moves to the top of the checkout and offers the facts that scripts
# need, each worked out here alone:
#   me                     the script's name as a user types it (tools/release)
#   fail MESSAGE           says "me: MESSAGE" on standard error; status 2
#   need TOOL PACKAGE      fails, naming the package, unless TOOL is on PATH
#   presets                every preset of the table (cmake/presets.json,
#                          which cmake/generate.cmake makes), host first
#   platforms              the presets that are platforms (no machines)
#   machines               the presets that are machines (PLATFORM-machine)
#   is_preset PRESET       whether the table has it
#   fact PRESET COLUMN     one of its facts, empty for null; a list's items
#                          are separated by spaces, a flag is true or false
#   host_arch              the host's Debian architecture
#   version, epoch         packaging/changelog's latest version, and
#                          SOURCE_DATE_EPOCH, else that entry's date
#   changelog [OPTION...]  dpkg-parsechangelog of packaging/changelog
#   iso_time EPOCH         EPOCH as 2006-01-02T15:04:05Z
#   cache_dir              the folder of the cache that builds share
#   test_jobs              how many presets tools/test runs at once here:
#                          EXIT13_TEST_JOBS, else a quarter of the cores,
#                          and at least two
#   musl_version           the version of Debian's musl that is built
#   fingerprint [KEY]      the fingerprint of the primary key of KEY (else
#                          of the first), which gpg holds as a secret key
#                          (GNUPGHOME if set); empty when it holds none
#   from_caller PATH       PATH as the user meant it: from the folder that
#                          the script was started in
#   bundles [DIR]          the bundles that a release is made of, a folder a
#                          line, in the order of their release names: DIR's
#                          folders (any names), else every build/*/bundle;
#                          it fails unless each is whole and of this version
#                          and no two have one release name, and leaves out,
#                          saying so, those that release nothing
#   bundle_fact BUNDLE NAME  one string of BUNDLE's facts.json, empty if none
#   initramfs_of NAME      the release's name for the initramfs of the
#                          executable that it names NAME: exit13-linux-mips's
#                          is exit13-initramfs-linux-mips.cpio
# shellcheck shell=sh

me=$(basename "$(dirname "$0")")/$(basename "$0")
exit13_caller=$(pwd)
cd "$(dirname "$0")/.." || exit 2
EXIT13_TOP=$(pwd -P)
EXIT13_TABLE=$EXIT13_TOP/cmake/presets.json

fail() {
	echo "$me: $*" >&2
	exit 2
}

need() {
	command -v "$1" >/dev/null || fail "$1 is missing. Install it with: apt-get install $2"
}

# The table (cmake/presets.json) through jq, with FILTER and its --arg
# options.
exit13_table() {
	need jq jq
	jq -r "$@" "$EXIT13_TABLE"
}

presets() {
	exit13_table '[.presets[].preset] | join(" ")'
}

platforms() {
	exit13_table '[.presets[] | select(.machine | not).preset] | join(" ")'
}

machines() {
	exit13_table '[.presets[] | select(.machine).preset] | join(" ")'
}

is_preset() {
	exit13_table -e --arg p "$1" 'any(.presets[]; .preset == $p)' >/dev/null
}

fact() {
	exit13_status=0
	exit13_table --arg p "$1" --arg c "$2" '
		if .columns | has($c) | not then "" | halt_error(3) else . end
		| first(.presets[] | select(.preset == $p)) // ("" | halt_error(1))
		| .[$c] | if type == "array" then join(" ") elif . == null then "" else . end' || exit13_status=$?
	case $exit13_status in
	0) ;;
	3) fail "cmake/presets.json has no column $2" ;;
	*) fail "no preset $1; the presets are: $(presets)" ;;
	esac
}

host_arch() {
	dpkg --print-architecture 2>/dev/null || fail "dpkg --print-architecture does not say this host's Debian architecture. Install dpkg: apt-get install dpkg"
}

changelog() {
	need dpkg-parsechangelog dpkg-dev
	dpkg-parsechangelog -l "$EXIT13_TOP/packaging/changelog" "$@"
}

version() {
	v=$(changelog -S Version 2>/dev/null) && [ -n "$v" ] ||
		fail "packaging/changelog's latest entry has no version that dpkg-parsechangelog reads"
	echo "$v"
}

epoch() {
	if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
		echo "$SOURCE_DATE_EPOCH"
		return
	fi
	e=$(changelog -S Timestamp 2>/dev/null) && [ -n "$e" ] ||
		fail "packaging/changelog's latest entry has no date that dpkg-parsechangelog reads"
	echo "$e"
}

iso_time() {
	date -u -d "@$1" +%Y-%m-%dT%H:%M:%SZ
}

# What CMake holds (cmake/facts.cmake), which only it may work out.
exit13_cmake_fact() {
	need cmake cmake
	cmake -DGET="$1" -P "$EXIT13_TOP/cmake/facts.cmake"
}

test_jobs() {
	exit13_cores=$(nproc)
	echo "${EXIT13_TEST_JOBS:-$((exit13_cores / 4 > 2 ? exit13_cores / 4 : 2))}"
}

cache_dir() {
	exit13_cmake_fact cache
}

musl_version() {
	exit13_cmake_fact musl-version
}

fingerprint() {
	gpg --batch --with-colons --list-secret-keys ${1:+"$1"} 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }'
}

from_caller() {
	case $1 in
	/*) echo "$1" ;;
	*) echo "$exit13_caller/$1" ;;
	esac
}

bundle_fact() {
	jq -r --arg name "$2" '.[$name] // ""' "$1/facts.json"
}

bundles() {
	need jq jq
	exit13_version=$(version)
	if [ -n "${1:-}" ]; then
		[ -d "$1" ] || fail "there is no folder of bundles $1"
		set -- "$1"/*/
	else
		set -- "$EXIT13_TOP"/build/*/bundle/
	fi
	exit13_found=$(for b; do
		[ -d "$b" ] || continue
		b=${b%/}
		[ -f "$b/facts.json" ] || fail "$b is no bundle: it has no facts.json. A bundle is what a platform's tree writes in build/PRESET/bundle: tools/test PRESET"
		p=$(bundle_fact "$b" platform)
		for f in exit13 exit13-initramfs.cpio exit13.1.gz exit13.spdx.json libc.copyright libc-source.sha256 compilers; do
			[ -f "$b/$f" ] || fail "$b is not a whole bundle: it has no $f. Build its tree again: tools/test $p"
		done
		v=$(bundle_fact "$b" version)
		[ "$v" = "$exit13_version" ] ||
			fail "$b is of exit13 $v, and this checkout of $exit13_version. Build it again from this checkout: tools/test $p"
		r=$(bundle_fact "$b" release)
		if [ -z "$r" ]; then
			echo "$me: $b ($p) releases nothing: another platform's bundle is its architecture's" >&2
			continue
		fi
		printf '%s\t%s\n' "$r" "$b"
	done) || exit 2
	# Sorted by release name, a name twice is found beside itself.
	exit13_twice=$(printf '%s\n' "$exit13_found" | LC_ALL=C sort -t "$(printf '\t')" -k1,1 | awk -F '\t' '
		NF == 0 { next }
		$1 == last { print $1 ": " where " and " $2; bad = 1 }
		{ last = $1; where = $2 }
		END { exit bad }') ||
		fail "two bundles have one release name, $exit13_twice. Leave all of them out but one"
	printf '%s\n' "$exit13_found" | LC_ALL=C sort -t "$(printf '\t')" -k1,1 | cut -f2- | grep -v '^$' || true
}

initramfs_of() {
	echo "exit13-initramfs-${1#exit13-}.cpio"
}
