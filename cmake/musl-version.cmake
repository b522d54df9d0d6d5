# The version of Debian's source package musl that every platform builds.
set(EXIT13_MUSL_VERSION 1.2.3-1)
