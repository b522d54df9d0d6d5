# SuperH SH-4, little-endian. Its cross gcc 12, at -O1 and above, drops the
# load from loops such as `for (i = 0; envp[i]; i++);` (its SH passes
# sh_treg_combine2 and 3 leave the branch testing a stale T bit), which
# musl's start-up has. A plugin for that compiler turns those passes off:
# built in the tree (its plugin headers are a package of their own), it
# compiles musl and everything built against musl, and the test
# LoopKeepsItsLoad fails without it. The toolchain's static glibc has the
# loop prebuilt, in _dl_aux_init, and never reaches main: the benchmark
# shows its contenders as not ending.
set(EXIT13_DESCRIPTION "SuperH SH-4, little-endian")
set(EXIT13_BOARD sh4-r2d)
set(CMAKE_SYSTEM_PROCESSOR sh4)
set(EXIT13_TRIPLET sh4-linux-gnu)
set(EXIT13_GCC_PLUGINS cmake/sh4-no-treg-combine.cc)
set(EXIT13_PACKAGES gcc-12-plugin-dev-sh4-linux-gnu gcc-12-source)
set(EXIT13_QEMU qemu-sh4)
set(EXIT13_DEBIAN_ARCH sh4)
set(EXIT13_RPM_ARCH sh4)
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2LSB)
set(EXIT13_ELF_MACHINE EM_SH)
# The toolchain's own glibc and libstdc++ were built by that compiler, and
# no program linked against them starts in the guest of its machine
# (glibc's start-up waits forever on a stale T bit, a `bf.s .` in
# __libc_start_main; libstdc++'s std::ios_base::Init drops its own test).
# The guest's suite and the benchmark's timer are linked against musl and a
# C++ run-time built for it from Debian's gcc-12-source with the plugin
# (cmake/cxx-runtime.cmake); the test CxxRunTimeWorks fails without it.
set(EXIT13_GUEST_CXX_RUNTIME ON)
set(EXIT13_SYSCALLS set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
