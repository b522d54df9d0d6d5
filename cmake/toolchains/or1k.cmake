# OpenRISC 1000, 32-bit, big-endian, with the compiler built from Debian's
# binutils and GCC sources (cmake/compilers/or1k-linux-musl.cmake): Debian's
# gcc-or1k-elf is for bare metal, C alone, with no Linux target. or1k is
# dpkg's name of the architecture, though no Debian release has it.
set(EXIT13_DESCRIPTION "OpenRISC 1000, 32-bit")
set(EXIT13_BOARD or1k-virt)
set(CMAKE_SYSTEM_PROCESSOR or1k)
set(EXIT13_TRIPLET or1k-linux-musl)
set(EXIT13_QEMU qemu-or1k)
set(EXIT13_DEBIAN_ARCH or1k)
# Not one of Debian's architectures: no native package, only the cross one.
# No EXIT13_RPM_ARCH (rpm has no OpenRISC) nor EXIT13_OCI_PLATFORM.
set(EXIT13_NATIVE_PACKAGE OFF)
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_OPENRISC)
# The compiler has no C library of its own, only libgcc: the guest's suite
# and the benchmark's timer are linked against musl and a C++ run-time
# built for it from the same GCC source, by the same compiler
# (cmake/cxx-runtime.cmake). musl keeps libgcc (no EXIT13_MUSL_NO_LIBGCC):
# its or1k code calls libgcc's helpers, memset the 64-bit multiply
# (__muldi3), the maths the soft-float routines.
set(EXIT13_NO_TOOLCHAIN_LIBC ON)
set(EXIT13_GUEST_CXX_RUNTIME ON)
set(EXIT13_SYSCALLS set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
