# Nios II, on uClibc-ng, since musl has no port to it, with the compiler
# built from Debian's binutils and GCC sources
# (cmake/compilers/nios2-linux-uclibc.cmake): Debian ships no cross
# compiler for it. Debian has no architecture of it either: nios2 is
# dpkg's name of the processor.
set(EXIT13_DESCRIPTION "Nios II")
set(EXIT13_BOARD nios2-10m50)
set(CMAKE_SYSTEM_PROCESSOR nios2)
set(EXIT13_TRIPLET nios2-linux-uclibc)
set(EXIT13_LIBC uclibc-ng)
set(EXIT13_UCLIBC_ARCH nios2)
# The compiler has no C library of its own, only libgcc, and no glibc
# stands in for uClibc-ng beside it: the guest's suite and the benchmark's
# timer are linked against uClibc-ng and a C++ run-time built for it
# (cmake/cxx-runtime.cmake), from a second build of uClibc-ng that has what
# they need beyond exit13's: the threads (NPTL, with its thread-local
# storage), which GoogleTest and the run-time use, and wide characters,
# without which libstdc++ has no std::wstring, which GoogleTest prints.
# exit13's has neither: with the threads, its start-up would set up their
# thread-local storage, in memory from sbrk (three calls of brk more), and
# it would be 9076 bytes, not 4360.
set(EXIT13_UCLIBC_CXX_CONFIG
	"# HAS_NO_THREADS is not set"
	"UCLIBC_HAS_THREADS_NATIVE=y"
	"UCLIBC_HAS_WCHAR=y")
# GCC's libgcc for Nios II Linux leaves the soft-float functions to the C
# library (its glibc has them); uClibc-ng has none, so they are built from
# GCC's own soft-fp, with libgcc's config/nios2/sfp-machine.h. Without them
# every program that formats a double (the probe) fails to link.
set(EXIT13_UCLIBC_SOFT_FP nios2)
set(EXIT13_NO_TOOLCHAIN_LIBC ON)
set(EXIT13_GUEST_CXX_RUNTIME ON)
set(EXIT13_PACKAGES uclibc-source gcc-12-source)
set(EXIT13_QEMU qemu-nios2)
set(EXIT13_DEBIAN_ARCH nios2)
# Not one of Debian's architectures: no native package, only the cross one.
# No EXIT13_RPM_ARCH (rpm has no Nios II) nor EXIT13_OCI_PLATFORM.
set(EXIT13_NATIVE_PACKAGE OFF)
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2LSB)
set(EXIT13_ELF_MACHINE EM_ALTERA_NIOS2)
set(EXIT13_SYSCALLS exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
