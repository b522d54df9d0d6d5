# What cmake/musl/build and cmake/uclibc-ng/build share: a C library built
# once for every tree whose key is the same, kept in the cache outside the
# trees (see cmake/cache.cmake), and copied into each tree from there.
#
#   . cmake/libc-cache.sh
#   libc_take NAME KEY CACHE OUT BUILD [ARG...]
#
# NAME is the library's (musl), KEY the hash of everything that goes into
# it, CACHE the folder of built libraries (ENTRY is CACHE/NAME-KEY), or -
# for none: the Reproducible test builds it afresh, to show that what the
# cache holds is what its source makes. BUILD is a function, called with each ARG, that builds
# it in the folder WORK (the build's own, made here) and installs it in
# WORK/prefix; it may leave more beside it, in WORK/entry (musl's copyright
# file). OUT/prefix is then what WORK/prefix held, OUT/key the key, and
# OUT/FILE each file of WORK/entry.
#
# Another tree takes what one tree built: what goes into the cache holds no
# path of the tree or of the build's folder. Where a text file names the
# prefix (musl's specs file), the name is kept as @EXIT13_LIBC_PREFIX@, and
# the copy in each tree names that tree's OUT/prefix; where it names the
# build's folder, gone once it is built (uClibc-ng's header of its
# configuration, which holds the flags), as @EXIT13_LIBC_BUILD@. A path of
# the tree anywhere, or of the build's folder in a file that is not text,
# stops the build.
# shellcheck shell=sh

# step LOG COMMAND...: runs a step of the build with its output in
# WORK/LOG.log, which is printed if it fails.
step() {
	log=$work/$1.log
	shift
	"$@" >"$log" 2>&1 || {
		tail -n 60 "$log" >&2
		echo "$libc_script: failed: $* (its output: above)" >&2
		exit 1
	}
}

libc_take() {
	name=$1 key=$2 cache=$3 out=$4 build=$5
	shift 5
	libc_script=cmake/$name/build
	[ "$(cat "$out/key" 2>/dev/null)" != "$key" ] || [ ! -f "$out/prefix/lib/libc.a" ] || return 0
	entry=
	if [ "$cache" != - ]; then
		entry=$cache/$name-$key
		# Two trees that need the same library build it once: the second
		# waits for the first, then finds it in the cache.
		if mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ]; then
			exec 9>"$entry.lock"
			if ! flock -n 9; then
				echo "$name: another tree is building $name (key $key): waiting for it"
				waited=$(date +%s)
				flock 9
				echo "$name: waited $(($(date +%s) - waited)) s"
			fi
		fi
	fi
	if [ -n "$entry" ] && [ -f "$entry/prefix/lib/libc.a" ]; then
		echo "$name: taken from the cache, $entry (key $key)"
	else
		echo "$name: building $name (key $key)"
		start=$(date +%s)
		work=$(mktemp -d "${TMPDIR:-/tmp}/exit13-$name-XXXXXX")
		trap 'rm -rf "$work"' EXIT
		mkdir -p "$work/entry"
		"$build" "$@"
		mv "$work/prefix" "$work/entry/prefix"
		tree=$(dirname "$out")/
		for f in $(grep -rlF -e "$work" -e "$tree" "$work/entry" || :); do
			! grep -qI . "$f" || {
				sed -i "s|$work/prefix|@EXIT13_LIBC_PREFIX@|g; s|$work|@EXIT13_LIBC_BUILD@|g" "$f"
				echo "${f#"$work/entry/"}" >>"$work/entry/.prefixed"
			}
			! grep -qF -e "$work" -e "$tree" "$f" || {
				echo "$libc_script: ${f#"$work/entry/"} holds a path of the tree or of its build, $tree or $work, which another tree's copy would name" >&2
				exit 1
			}
		done
		echo "$name: built in $(($(date +%s) - start)) s (key $key)"
		# Into the cache whole or not at all; without a writable cache, the
		# build is used once.
		if [ -n "$entry" ] && mkdir -p "$entry.new.$$" 2>/dev/null &&
			cp -R "$work/entry/." "$entry.new.$$/" &&
			mv -T "$entry.new.$$" "$entry" 2>/dev/null; then
			echo "$name: cached in $entry"
		else
			[ -z "$entry" ] || rm -rf "$entry.new.$$"
			entry=$work/entry
		fi
	fi
	rm -rf "${out:?}/prefix" "$out/key"
	mkdir -p "$out"
	cp -R "$entry/." "$out/"
	rm -f "$out/.prefixed"
	# The tree's own prefix, with | and & and \ escaped for sed.
	prefix=$(printf '%s\n' "$out/prefix" | sed 's/[|&\\]/\\&/g')
	[ ! -f "$entry/.prefixed" ] || while read -r f; do
		sed -i "s|@EXIT13_LIBC_PREFIX@|$prefix|g" "$out/$f"
	done <"$entry/.prefixed"
	echo "$key" >"$out/key"
}
