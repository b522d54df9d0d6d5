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
#   built_compilers        the presets that need a compiler built from
#                          Debian's sources (cmake/compilers/)
#   is_preset PRESET       whether the table has it
#   fact PRESET COLUMN     one of its facts, empty for null; a list's items
#                          are separated by spaces, a flag is true or false
#   host_arch              the host's Debian architecture
#   version, epoch         packaging/changelog's latest version and its
#                          date, as CMake reads them (cmake/changelog.cmake):
#                          the one date of everything made of this checkout,
#                          whatever SOURCE_DATE_EPOCH says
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
#   throwaway_key HOME NAME  makes HOME, a new GnuPG home, with a signing key
#                          of its own for NAME (an address), with no
#                          passphrase, for a test; prints its fingerprint
#   from_caller PATH       PATH as the user meant it: from the folder that
#                          the script was started in
#   bundle_fact BUNDLE NAME  one string of BUNDLE's facts.json, empty if none
#                          (the release reads its bundles through its
#                          manifest, tools/manifest.sh, alone)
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

built_compilers() {
	exit13_table '[.presets[] | select(.built_compiler).preset] | join(" ")'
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
	exit13_cmake_fact version
}

epoch() {
	exit13_cmake_fact epoch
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

# Whether the process $1 runs: one that ended, but that its parent has not
# yet reaped, is a zombie, and runs no more.
alive() {
	kill -0 "$1" 2>/dev/null || return 1
	state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
	[ "$state" != Z ]
}

# Whether the daemon whose pid file is $1 runs.
running() {
	[ -f "$1" ] && alive "$(cat "$1")"
}

fingerprint() {
	gpg --batch --with-colons --list-secret-keys ${1:+"$1"} 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }'
}

throwaway_key() {
	need gpg gnupg
	rm -rf "$1"
	mkdir -p "$1"
	chmod 0700 "$1"
	GNUPGHOME=$1 gpg --batch --quiet --passphrase '' --quick-gen-key "$2" ed25519 sign never 2>/dev/null ||
		fail "gpg could not make a key in $1"
	GNUPGHOME=$1 fingerprint ""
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
