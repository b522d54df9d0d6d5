# SPARC V9, 64-bit, big-endian, on uClibc-ng, since musl has no port to it.
# uClibc-ng's quad-float code there uses VIS (fzero), which every
# UltraSPARC has, and which the assembler takes only for V9a.
set(EXIT13_DESCRIPTION "64-bit SPARC V9, big-endian")
set(EXIT13_BOARD sparc64-sun4u)
set(CMAKE_SYSTEM_PROCESSOR sparc64)
set(EXIT13_TRIPLET sparc64-linux-gnu)
set(EXIT13_LIBC uclibc-ng)
set(EXIT13_UCLIBC_ARCH sparc64)
set(EXIT13_LIBC_BUILD_CFLAGS -Wa,-Av9a)
set(EXIT13_PACKAGES uclibc-source)
set(EXIT13_QEMU qemu-sparc64)
set(EXIT13_DEBIAN_ARCH sparc64)
set(EXIT13_RPM_ARCH sparc64)
set(EXIT13_ELF_CLASS ELFCLASS64)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_SPARCV9)
set(EXIT13_SYSCALLS exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
