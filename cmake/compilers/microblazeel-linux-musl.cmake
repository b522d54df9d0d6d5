# MicroBlaze, little-endian (the byte order of the processor's AXI
# designs; its big-endian twin is microblaze-linux-musl). Debian ships no
# cross compiler for it, only the sources of binutils and GCC, of which
# cmake/compiler/build.cmake builds one: the assembler and linker, and gcc
# and g++ with libgcc, built without a C library (see docs/machine.md, "A
# compiler built from Debian's sources"). The triplet's microblazeel is what
# makes both little-endian by default: binutils' and gcc's configure take
# the byte order from it, so no -mlittle-endian is needed anywhere, and
# libgcc is built for it. The triplet names musl: gcc takes the C library
# it links by default (its dynamic linker's name and its start-up files)
# from it, where microblazeel-linux would be glibc's.
set(EXIT13_COMPILER_TRIPLET microblazeel-linux-musl)
set(EXIT13_COMPILER_LIBC musl)
# Beyond what every compiler of this kind is built with (the builder's
# list): none, the target's defaults serve.
set(EXIT13_COMPILER_BINUTILS_OPTIONS)
set(EXIT13_COMPILER_GCC_OPTIONS)
# The kernel's name of its architecture, whose headers it gets: one for
# both byte orders.
set(EXIT13_COMPILER_LINUX_ARCH microblaze)
