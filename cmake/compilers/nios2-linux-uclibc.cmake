# Nios II, little-endian (its only byte order). Debian ships no cross
# compiler for it, only the sources of binutils and GCC, of which
# cmake/compiler/build.cmake builds one: the assembler and linker, and gcc
# and g++ with libgcc, built without a C library (see docs/machine.md, "A
# compiler built from Debian's sources"). The triplet names uClibc-ng, the
# only C library of the two this project builds that has a port to it
# (musl has none): gcc takes the C library it links by default (its dynamic
# linker's name and its start-up files) from it, where nios2-linux would be
# glibc's.
set(EXIT13_COMPILER_TRIPLET nios2-linux-uclibc)
set(EXIT13_COMPILER_LIBC uclibc-ng)
# Beyond what every compiler of this kind is built with (the builder's
# list): none, the target's defaults serve.
set(EXIT13_COMPILER_BINUTILS_OPTIONS)
set(EXIT13_COMPILER_GCC_OPTIONS)
# The kernel's name of its architecture, whose headers it gets.
set(EXIT13_COMPILER_LINUX_ARCH nios2)
