# MicroBlaze, big-endian (the processor's default byte order; its
# little-endian twin is microblazeel-linux-musl). Debian ships no cross
# compiler for it, only the sources of binutils and GCC, of which
# cmake/compiler/build.cmake builds one: the assembler and linker, and gcc
# and g++ with libgcc, built without a C library (see docs/machine.md, "A
# compiler built from Debian's sources"). The triplet names musl: gcc takes
# the C library it links by default (its dynamic linker's name and its
# start-up files) from it, where microblaze-linux would be glibc's.
set(EXIT13_COMPILER_TRIPLET microblaze-linux-musl)
set(EXIT13_COMPILER_LIBC musl)
# Beyond what every compiler of this kind is built with (the builder's
# list): none, the target's defaults serve.
set(EXIT13_COMPILER_BINUTILS_OPTIONS)
set(EXIT13_COMPILER_GCC_OPTIONS)
# The kernel's name of its architecture, whose headers it gets.
set(EXIT13_COMPILER_LINUX_ARCH microblaze)
