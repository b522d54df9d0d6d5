# SPARC V8, 32-bit, big-endian, on uClibc-ng, since musl has no port to it.
# Debian's cross compiler is the 64-bit one, with its 32-bit libraries
# (multilib): those are V8+, which only a V9 processor runs, so exit13 and
# what is built against uClibc-ng link none of them, neither crtbegin.o nor
# libgcc (EXIT13_UCLIBC_NO_LIBGCC, see cmake/uclibc-ng.cmake), and are V8
# code that both emulators run. The suite built for the guest is V8+, on
# the toolchain's 32-bit glibc: its machine's processor is a V9.
set(EXIT13_DESCRIPTION "32-bit SPARC V8, big-endian")
set(EXIT13_BOARD sparc64-sun4u)
set(CMAKE_SYSTEM_PROCESSOR sparc)
set(EXIT13_TRIPLET sparc64-linux-gnu)
# What the compiler's own cc1 options add for -m32, which uClibc-ng's specs
# file replaces: 32-bit pointers, no stack bias (without them, gcc dies of
# an internal error in sparc_emit_set_const64).
set(EXIT13_ABI_FLAGS -m32 -mcpu=v8 -mptr32 -mno-stack-bias)
# uClibc-ng's specs file replaces the compiler's link options, which name
# the 32-bit linker emulation.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,-melf32_sparc)
set(EXIT13_LIBC uclibc-ng)
set(EXIT13_UCLIBC_ARCH sparc)
set(EXIT13_UCLIBC_NO_LIBGCC ON)
# uClibc-ng's assembly memcpy for SPARC V8 is 5.8 KB, which the start-up's
# stdio brings into exit13: its C string functions instead.
set(EXIT13_UCLIBC_CONFIG "# UCLIBC_HAS_STRING_ARCH_OPT is not set")
# The 32-bit ABI's long double is 128 bits wide, its arithmetic in _Q_*
# functions that glibc has and uClibc-ng has not (its printf would not
# link): here it is a double, as on ppc64's musl.
set(EXIT13_LIBC_CFLAGS -mlong-double-64)
set(EXIT13_PACKAGES g++-multilib-sparc64-linux-gnu uclibc-source)
# Both of qemu's 32-bit SPARC emulators run V8 code: qemu-sparc, a V8
# processor, and qemu-sparc32plus, the 32-bit ABI on a V9 one.
set(EXIT13_QEMU qemu-sparc qemu-sparc32plus)
set(EXIT13_DEBIAN_ARCH sparc)
# Debian dropped sparc after its 7th release: no Debian 12 has it.
set(EXIT13_NATIVE_PACKAGE OFF)
set(EXIT13_RPM_ARCH sparc)
# The suite built for the guest is V8+ (its glibc is), and V8 has no
# compare-and-swap: its atomics are the V9 processor's own.
set(EXIT13_GUEST_SUITE_FLAGS -mcpu=ultrasparc)
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_SPARC)
set(EXIT13_SYSCALLS exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
