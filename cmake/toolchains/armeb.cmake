# 32-bit ARM, big-endian, ARMv7 BE8 (code little-endian, data big-endian),
# built by Debian's armel compiler with -mbig-endian -march=armv7-a. BE8
# and not the older BE32: an ARMv8 core runs no BE32 code (its program
# dies with SIGILL on the arm64 kernel's compatibility layer), and Linux
# 6.1 runs BE32 only on IXP4xx.
set(EXIT13_DESCRIPTION "32-bit ARM, big-endian, ARMv7 BE8, EABI 5, soft float")
set(EXIT13_BOARD arm64eb-virt)
# Not a release architecture of Debian 12: no package of its own, only the
# cross one.
set(EXIT13_NATIVE_PACKAGE OFF)
set(CMAKE_SYSTEM_PROCESSOR armeb)
set(EXIT13_TRIPLET arm-linux-gnueabi)
# musl's specs file replaces the compiler's link options, which would have
# named the big-endian output and asked the linker for BE8 (it swaps the
# code's bytes back to little-endian as it links).
set(EXIT13_ABI_FLAGS -mbig-endian -march=armv7-a -Wl,-EB -Wl,--be8)
set(EXIT13_QEMU qemu-armeb)
set(EXIT13_DEBIAN_ARCH armeb)
# No EXIT13_RPM_ARCH: rpm's one big-endian 32-bit ARM, armv4b, is BE32.
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_ARM)
set(EXIT13_ELF_FLAGS_MASK "EF_ARM_EABIMASK|EF_ARM_BE8|EF_ARM_ABI_FLOAT_HARD|EF_ARM_ABI_FLOAT_SOFT")
set(EXIT13_ELF_FLAGS "EF_ARM_EABI_VER5|EF_ARM_BE8|EF_ARM_ABI_FLOAT_SOFT")
# Debian has no big-endian glibc or libstdc++ for ARM, and its cross
# toolchain links nothing big-endian against its own: the guest's suite and
# the benchmark's timer are linked against musl and a C++ run-time built for
# it from Debian's gcc-12-source (cmake/cxx-runtime.cmake), whose unwinder is
# compiled with the compiler's own target headers (its plugin headers).
set(EXIT13_NO_TOOLCHAIN_LIBC ON)
set(EXIT13_MUSL_NO_LIBGCC ON)
set(EXIT13_GUEST_CXX_RUNTIME ON)
set(EXIT13_PACKAGES gcc-12-source gcc-12-plugin-dev-arm-linux-gnueabi)
# qemu-user sets the thread pointer itself (set_tls, a call of 32-bit
# ARM's own), and its log leaves that call out.
set(EXIT13_SYSCALLS set_tls set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
