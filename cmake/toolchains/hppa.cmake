# On uClibc-ng, since musl has no port to PA-RISC.
set(EXIT13_DESCRIPTION "PA-RISC 1.1, big-endian")
set(EXIT13_BOARD hppa-b160l)
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(EXIT13_TRIPLET hppa-linux-gnu)
set(EXIT13_LIBC uclibc-ng)
set(EXIT13_UCLIBC_ARCH hppa)
set(EXIT13_PACKAGES uclibc-source)
set(EXIT13_QEMU qemu-hppa)
set(EXIT13_DEBIAN_ARCH hppa)
# No EXIT13_RPM_ARCH: rpm's rpmrc names PA-RISC only as architectures that
# others are compatible with, and has no platform for it.
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_PARISC)
set(EXIT13_ELF_FLAGS_MASK EF_PARISC_ARCH)
set(EXIT13_ELF_FLAGS EFA_PARISC_1_1)
# GCC 12 for PA-RISC makes a call that it counts as beyond a branch's reach
# (about 240 KB into a section) through a pointer that it loads, and jumps
# astray when that pointer is a plain address, which is what a static link
# leaves there. GoogleTest's one big object, in the suite built for the
# machine's guest, has such calls. With a section a function, every call is
# short, and the linker adds a stub where the target is out of reach.
set(EXIT13_GUEST_SUITE_FLAGS -ffunction-sections)
set(EXIT13_SYSCALLS exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
