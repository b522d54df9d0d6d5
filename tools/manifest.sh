# The release's manifest: what every part of a release (release/rpms,
# release/debs, release/provenance, oci/make, and the checks) reads of the
# bundles, the checkout and the key, worked out here once. Sourced after
# tools/lib.sh:
#
#   . "$(dirname "$0")/../tools/manifest.sh"
#
#   write_manifest FILE [DIR] [KEY] [LEFT_OUT]
#       reads the bundles (DIR's folders, any names, else every
#       build/*/bundle) and checks them, and the key KEY that gpg must hold
#       as a secret key, and writes FILE; LEFT_OUT, platforms that the
#       release leaves out (space-separated): their bundles, where there are
#       any, are not read, and the manifest names them
#   manifest FILE
#       checks FILE against what it was written from, and refuses it, with
#       the reason, where they differ: a bundle's file changed, a bundle
#       gone or added, a fact edited by hand, another commit or changelog;
#       from_manifest reads it from then on
#   from_manifest [JQ-OPTION...] FILTER
#       jq -r FILTER of the manifest
#   manifest_bundle NAME FIELD
#       FIELD of the bundle of release name NAME, empty for none
#
# The manifest is one JSON object (docs/release.md):
#   version, epoch, date     packaging/changelog's latest version and its
#                            date (seconds, and as 2006-01-02T15:04:05Z),
#                            which every bundle must carry too
#   revision                 the commit of HEAD, null outside a checkout
#   key                      KEY's fingerprint, null with none
#   bundles_dir              DIR, null for build/*/bundle
#   left_out                 the platforms left out, sorted (a small host
#                            builds only some of those whose compiler is
#                            built from source, tools/presets)
#   control                  packaging/control's fields (cmake/control.cmake)
#   bundles                  one object a bundle, in the order of their
#                            release names:
#     folder, platform, description, release, initramfs, debian_arch,
#     variant_of (null for none), variant, libc_source, libc_source_version,
#     rpm (null for none), oci (null, or {platform: "linux/arm/v5", os,
#     architecture, variant (null for none)}),
#     ships: {deb, cross_deb, rpm, image}, whether it is in each,
#     sha256: each file of the bundle that the release reads, and its SHA-256
# shellcheck shell=sh

# The files of a bundle that a release reads, all of which a whole bundle
# has (cmake/bundle.cmake).
exit13_bundle_files='facts.json exit13 exit13-initramfs.cpio exit13.1.gz exit13.spdx.json libc.copyright libc-source.sha256 compilers'

# The bundles, a folder a line, in the order of their release names: DIR's
# folders, else every build/*/bundle. It fails unless each is whole and of
# VERSION and EPOCH and no two have one release name, and leaves out those
# that release nothing, saying so unless QUIET, and those of the platforms
# of exit13_left_out: exit13_bundles DIR VERSION EPOCH [QUIET].
exit13_bundles() {
	if [ -n "$1" ]; then
		[ -d "$1" ] || fail "there is no folder of bundles $1"
		set -- "$2" "$3" "${4:-}" "$1"/*/
	else
		set -- "$2" "$3" "${4:-}" "$EXIT13_TOP"/build/*/bundle/
	fi
	exit13_version=$1 exit13_epoch=$2 exit13_quiet=$3
	shift 3
	exit13_found=$(for b; do
		[ -d "$b" ] || continue
		b=${b%/}
		[ -f "$b/facts.json" ] || fail "$b is no bundle: it has no facts.json. A bundle is what a platform's tree writes in build/PRESET/bundle: tools/test PRESET"
		p=$(jq -r '.platform // ""' "$b/facts.json")
		case " $exit13_left_out " in *" $p "*) continue ;; esac
		for f in $exit13_bundle_files; do
			[ -f "$b/$f" ] || fail "$b is not a whole bundle: it has no $f. Build its tree again: tools/test $p"
		done
		v=$(jq -r '.version // ""' "$b/facts.json")
		[ "$v" = "$exit13_version" ] ||
			fail "$b is of exit13 $v, and this checkout of $exit13_version. Build it again from this checkout: tools/test $p"
		e=$(jq -r '.epoch // ""' "$b/facts.json")
		[ "$e" = "$exit13_epoch" ] ||
			fail "$b is dated $e, and this checkout's changelog $exit13_epoch. Build it again from this checkout: tools/test $p"
		r=$(jq -r '.release // ""' "$b/facts.json")
		if [ -z "$r" ]; then
			[ -n "$exit13_quiet" ] || echo "$me: $b ($p) releases nothing: another platform's bundle is its architecture's" >&2
			continue
		fi
		printf '%s\t%s\n' "$r" "$(realpath "$b")"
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

# What the manifest of DIR's bundles is, on standard output, KEY's
# fingerprint given, and the platforms left out: exit13_manifest DIR
# FINGERPRINT QUIET LEFT_OUT.
exit13_manifest() {
	need jq jq
	exit13_left_out=$(printf '%s\n' ${4:-} | LC_ALL=C sort -u | grep -v '^$' | tr '\n' ' ')
	for exit13_p in $exit13_left_out; do
		is_preset "$exit13_p" && [ "$(fact "$exit13_p" machine)" = false ] ||
			fail "no platform $exit13_p to leave out; the platforms are: $(platforms)"
	done
	# CMake's reason, where it cannot read them, without its call stack.
	exit13_release=$(exit13_cmake_fact release 2>&1) ||
		fail "$(printf '%s\n' "$exit13_release" | sed -n '/^CMake Error/,/^Call Stack/{/^  /p}' | sed 's/^  //' | tr '\n' ' ')"
	exit13_version=$(echo "$exit13_release" | jq -r .version)
	exit13_epoch=$(echo "$exit13_release" | jq -r .epoch)
	# A date still to come would be no one time: dpkg-deb clamps only the
	# times after it, and apt takes no Release file from the future.
	[ "$exit13_epoch" -le "$(date +%s)" ] ||
		fail "the release's date, $(iso_time "$exit13_epoch") (packaging/changelog's latest entry), has not come yet. Date it no later than now"
	exit13_list=$(exit13_bundles "$1" "$exit13_version" "$exit13_epoch" "${3:-}") || exit 2
	exit13_revision=
	if [ "$(git -C "$EXIT13_TOP" rev-parse --show-toplevel 2>/dev/null)" = "$EXIT13_TOP" ]; then
		exit13_revision=$(git -C "$EXIT13_TOP" rev-parse --verify -q HEAD) || exit13_revision=
	fi
	# Each bundle's entry: its facts, and the SHA-256 of its files.
	printf '%s\n' "$exit13_list" | while IFS= read -r b; do
		[ -n "$b" ] || continue
		# shellcheck disable=SC2086 # the names have no spaces
		(cd "$b" && sha256sum $exit13_bundle_files) |
			jq -R -s --arg folder "$b" --slurpfile facts "$b/facts.json" '
				(split("\n") | map(select(length > 0) | capture("^(?<sum>[0-9a-f]{64})  (?<file>.*)$") |
					{(.file): .sum}) | add) as $sums | $facts[0] |
				def none: if . == "" then null else . end;
				(.oci // "" | none) as $oci | (.variant_of // "" | none) as $of | (.rpm // "" | none) as $rpm |
				{folder: $folder, platform, description, release,
				 initramfs: ("exit13-initramfs-" + (.release | ltrimstr("exit13-")) + ".cpio"),
				 debian_arch, variant_of: $of, variant: ($of != null),
				 libc_source: (.libc_source // "" | none), libc_source_version: (.libc_source_version // "" | none),
				 rpm: $rpm,
				 oci: (if $oci == null then null else ($oci | split("/")) as $p |
					{platform: $oci, os: $p[0], architecture: $p[1], variant: $p[2]} end),
				 ships: {deb: ($of == null and .native_package == "yes"), cross_deb: ($of == null),
					rpm: ($rpm != null), image: ($oci != null)},
				 sha256: $sums}'
	done | jq -s --argjson release "$exit13_release" --arg date "$(iso_time "$exit13_epoch")" \
		--arg revision "$exit13_revision" --arg key "$2" --arg dir "$1" --arg left "$exit13_left_out" '
		$release + {date: $date, revision: ($revision | if . == "" then null else . end),
			key: ($key | if . == "" then null else . end), bundles_dir: ($dir | if . == "" then null else . end),
			left_out: ($left | split(" ") | map(select(length > 0))), bundles: .}'
}

write_manifest() {
	exit13_key=
	if [ -n "${3:-}" ]; then
		need gpg gnupg
		exit13_key=$(fingerprint "$3")
		[ -n "$exit13_key" ] ||
			fail "gpg has no secret key $3 to sign with. Import it (gpg --import FILE) or name another (gpg --list-secret-keys)"
	fi
	exit13_manifest "${2:-}" "$exit13_key" "" "${4:-}" >"$1.new" || exit 2
	# Each bundle's facts, that the release takes them for what they say.
	exit13_bad=$(jq -r '.bundles[] |
		if .debian_arch == null or .debian_arch == "" then "\(.folder)/facts.json has no debian_arch"
		elif .ships.cross_deb and (.libc_source == null or .libc_source_version == null) then
			"\(.folder)/facts.json names no C library'"'"'s source package"
		elif .oci != null and (.oci.platform | test("^linux/[^/]+(/[^/]+)?$") | not) then
			"\(.folder)/facts.json'"'"'s oci, \(.oci.platform), is not linux/ARCH[/VARIANT]"
		else empty end' "$1.new" | head -n 1)
	[ -z "$exit13_bad" ] || fail "$exit13_bad. Build its tree again: tools/test PRESET"
	# No two of one OCI platform: the image would have two.
	exit13_bad=$(jq -r '[.bundles[] | select(.oci != null)] | group_by(.oci.platform) | map(select(length > 1))[0] //
		empty | "\(.[0].oci.platform): the bundles \(map(.folder) | join(" and "))"' "$1.new")
	[ -z "$exit13_bad" ] || fail "two bundles are of one OCI platform, $exit13_bad. Leave all of them out but one"
	mv "$1.new" "$1"
}

manifest() {
	need jq jq
	[ -f "$1" ] || fail "there is no manifest $1. tools/release writes it, with the release"
	jq -e '.bundles | type == "array"' "$1" >/dev/null 2>&1 ||
		fail "$1 is no manifest that tools/release wrote. Make the release again: tools/release"
	# What it must be: written again from the same bundles and checkout,
	# the key as it says (which tools/release checked when it wrote it).
	exit13_want=$(exit13_manifest "$(jq -r '.bundles_dir // ""' "$1")" "$(jq -r '.key // ""' "$1")" quiet \
		"$(jq -r '.left_out // [] | join(" ")' "$1")") || exit 2
	exit13_why=$(jq -r --argjson want "$exit13_want" '. as $have |
		def by_name: map({(.release): .}) | add // {};
		($have.bundles | by_name) as $h | ($want.bundles | by_name) as $w |
		[ (("version", "epoch", "revision", "bundles_dir", "left_out", "control") as $k |
			select($have[$k] != $want[$k]) | "its \($k) is \($have[$k] | tojson), and the bundles and this checkout say \($want[$k] | tojson)"),
		  ($h | keys[] | select($w[.] == null) | "it names \(.), which none of the bundles is"),
		  ($w | keys[] | select($h[.] == null) | "it leaves out \(.), the bundle \($w[.].folder)"),
		  ($h | keys[] as $n | select($w[$n] != null) | $h[$n] as $a | $w[$n] as $b |
			(($a.sha256 + $b.sha256) | keys[] | select($a.sha256[.] != $b.sha256[.]) |
				"\($b.folder)/\(.) is not the file it was written from (its SHA-256 \($a.sha256[.] // "none"), now \($b.sha256[.] // "none"))"),
			(($a + $b) | keys[] | select(. != "sha256" and $a[.] != $b[.]) |
				"its \(.) of \($n) is \($a[.] | tojson), and the bundle says \($b[.] | tojson)")) ]
		| .[:3] | join("; ")' "$1")
	[ -z "$exit13_why" ] ||
		fail "$1 does not match what it was written from: $exit13_why. Make the release again: tools/release"
	EXIT13_MANIFEST=$1
}

from_manifest() {
	jq -r "$@" "$EXIT13_MANIFEST"
}

manifest_bundle() {
	jq -r --arg name "$1" --arg field "$2" '.bundles[] | select(.release == $name) | .[$field] // ""' "$EXIT13_MANIFEST"
}
