# Reads apt source entries (deb822 stanzas, or one-line "deb ..." entries)
# and prints, as deb822 stanzas, a deb-src twin of each enabled deb entry
# whose URI is in the newline-separated list `debian`.
BEGIN {
	n = split(debian, d, "\n")
	for (i = 1; i <= n; ++i)
		wanted[d[i]] = 1
}
function ours(uri) { sub("/$", "", uri); return uri in wanted }
function flush() {
	if (types ~ /(^| )deb( |$)/ && enabled !~ /^no$/ && ours(uris))
		print "Types: deb-src\n" stanza
	types = enabled = uris = stanza = ""
}
/^deb[ \t]/ {
	# deb [option=value ...] URI SUITE COMPONENT...
	line = $0
	signed = ""
	if (match(line, /\[[^]]*\]/)) {
		options = substr(line, RSTART + 1, RLENGTH - 2)
		line = substr(line, 1, RSTART - 1) substr(line, RSTART + RLENGTH)
		if (match(options, /signed-by=[^ \t]+/))
			signed = "Signed-By: " substr(options, RSTART + 10, RLENGTH - 10) "\n"
	}
	split(line, f, /[ \t]+/)
	components = ""
	for (i = 4; i in f; ++i)
		if (f[i] != "")
			components = components " " f[i]
	if (ours(f[2]))
		print "Types: deb-src\nURIs: " f[2] "\nSuites: " f[3] "\nComponents:" components "\n" signed
	next
}
/^[ \t]*#/ { next }
/^[ \t]*$/ { flush(); next }
/^Types:/ { types = $0; sub(/^Types:[ \t]*/, "", types); next }
/^Enabled:/ { enabled = $2 }
/^URIs:/ { uris = $2 }
{ stanza = stanza $0 "\n" }
END { flush() }
