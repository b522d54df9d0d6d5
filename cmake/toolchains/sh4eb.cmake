# SuperH SH-4, big-endian: Debian's sh4 cross compiler with -mb. Its gcc 12
# drops the load from loops in this byte order too (see sh4.cmake), and the
# same plugin turns the passes at fault off: without it, the test
# LoopKeepsItsLoad fails (its loop returns the wrong count).
set(EXIT13_DESCRIPTION "SuperH SH-4, big-endian")
set(EXIT13_BOARD sh4eb-r2d)
set(CMAKE_SYSTEM_PROCESSOR sh4eb)
set(EXIT13_TRIPLET sh4-linux-gnu)
# musl's specs file replaces the compiler's link options, which would have
# turned -mb into the emulation shelf_linux, which its linker lacks: the
# linker's one for Linux, shlelf_linux, with big-endian output. With the
# compiler's options, they reach every link, the C++ run-time's configure
# tests' too.
set(EXIT13_ABI_FLAGS -mb -Wl,-mshlelf_linux -Wl,-EB)
set(EXIT13_GCC_PLUGINS cmake/sh4-no-treg-combine.cc)
set(EXIT13_PACKAGES gcc-12-plugin-dev-sh4-linux-gnu gcc-12-source)
set(EXIT13_QEMU qemu-sh4eb)
set(EXIT13_DEBIAN_ARCH sh4eb)
# Not one of Debian 12's architectures: no native package, only the cross one.
set(EXIT13_NATIVE_PACKAGE OFF)
# No EXIT13_RPM_ARCH: rpm has no big-endian SuperH.
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_SH)
# The compiler has no big-endian libraries: its glibc, libstdc++, libgcc,
# crtbegin and crtend are little-endian, and nothing big-endian links
# against them. The guest's suite and the benchmark's timer are linked
# against musl and a C++ run-time built for it, as sh4's are, with a libgcc
# built for it too (cmake/cxx-runtime.cmake), which musl and what is linked
# against it take in place of the compiler's; the test CxxRunTimeWorks
# fails without it.
set(EXIT13_NO_TOOLCHAIN_LIBC ON)
set(EXIT13_MUSL_NO_LIBGCC ON)
set(EXIT13_GUEST_CXX_RUNTIME ON)
set(EXIT13_SYSCALLS set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
