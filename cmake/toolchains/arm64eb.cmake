# 64-bit ARM, big-endian, built by Debian's one arm64 compiler with
# -mbig-endian. Debian has no architecture of it: arm64eb is this project's
# name, after armeb, and its package's.
set(EXIT13_DESCRIPTION "64-bit ARM, big-endian")
set(EXIT13_BOARD arm64eb-virt)
# Not a release architecture of Debian 12, and no dpkg knows it: no
# package of its own, only the cross one.
set(EXIT13_NATIVE_PACKAGE OFF)
set(CMAKE_SYSTEM_PROCESSOR aarch64_be)
set(EXIT13_TRIPLET aarch64-linux-gnu)
# musl's specs file replaces the compiler's link options, which would have
# named the big-endian linker emulation.
set(EXIT13_ABI_FLAGS -mbig-endian -Wl,-EB -Wl,-maarch64linuxb)
set(EXIT13_QEMU qemu-aarch64_be)
set(EXIT13_DEBIAN_ARCH arm64eb)
# No EXIT13_RPM_ARCH: rpm has no big-endian 64-bit ARM.
set(EXIT13_ELF_CLASS ELFCLASS64)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_AARCH64)
# Debian has no big-endian glibc or libstdc++ for ARM, and its cross
# toolchain links nothing big-endian against its own: the guest's suite and
# the benchmark's timer are linked against musl and a C++ run-time built for
# it from Debian's gcc-12-source (cmake/cxx-runtime.cmake), whose unwinder is
# compiled with the compiler's own target headers (its plugin headers).
set(EXIT13_NO_TOOLCHAIN_LIBC ON)
set(EXIT13_MUSL_NO_LIBGCC ON)
set(EXIT13_GUEST_CXX_RUNTIME ON)
set(EXIT13_PACKAGES gcc-12-source gcc-12-plugin-dev-aarch64-linux-gnu)
set(EXIT13_SYSCALLS set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
