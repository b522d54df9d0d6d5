# OpenRISC 1000, 32-bit, big-endian (the only byte order Linux runs it in).
# Debian ships gcc-or1k-elf, but for bare metal only: C alone, no g++, and
# no Linux target, so cmake/compiler/build.cmake builds one from Debian's
# sources instead: the assembler and linker, and gcc and g++ with libgcc,
# built without a C library (see docs/machine.md, "A compiler built from
# Debian's sources"). The triplet names musl: gcc takes the C library it
# links by default (its dynamic linker's name and its start-up files) from
# it, where or1k-linux would be glibc's.
set(EXIT13_COMPILER_TRIPLET or1k-linux-musl)
set(EXIT13_COMPILER_LIBC musl)
# Beyond what every compiler of this kind is built with (the builder's
# list): none, the target's defaults serve.
set(EXIT13_COMPILER_BINUTILS_OPTIONS)
set(EXIT13_COMPILER_GCC_OPTIONS)
# The kernel's name of its architecture, whose headers it gets.
set(EXIT13_COMPILER_LINUX_ARCH openrisc)
