# MicroBlaze, little-endian, with the compiler built from Debian's binutils
# and GCC sources (cmake/compilers/microblazeel-linux-musl.cmake): Debian
# ships no cross compiler for it. Debian has no architecture of it either:
# microblazeel is this project's name, the processor's own, and its
# package's.
set(EXIT13_DESCRIPTION "MicroBlaze, little-endian")
set(EXIT13_BOARD microblazeel-ml605)
# As mipsel's is mips: one floor (bench/floor/microblaze.S) serves both byte
# orders, whose instructions are the same.
set(CMAKE_SYSTEM_PROCESSOR microblaze)
set(EXIT13_TRIPLET microblazeel-linux-musl)
set(EXIT13_QEMU qemu-microblazeel)
set(EXIT13_DEBIAN_ARCH microblazeel)
# Not one of Debian's architectures: no native package, only the cross one.
# No EXIT13_RPM_ARCH (rpm has no MicroBlaze) nor EXIT13_OCI_PLATFORM.
set(EXIT13_NATIVE_PACKAGE OFF)
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2LSB)
set(EXIT13_ELF_MACHINE EM_MICROBLAZE)
# The compiler has no C library of its own, only libgcc: the guest's suite
# and the benchmark's timer are linked against musl and a C++ run-time
# built for it from the same GCC source, by the same compiler
# (cmake/cxx-runtime.cmake).
set(EXIT13_NO_TOOLCHAIN_LIBC ON)
set(EXIT13_GUEST_CXX_RUNTIME ON)
set(EXIT13_SYSCALLS set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
