# 64-bit POWER, big-endian, ELFv2 ABI, on musl. musl's port is ELFv2 only,
# while Debian's compiler defaults to ELFv1, as do the start-up files,
# libgcc and libstdc++ it links, which the linker refuses to mix with ELFv2
# ("ABI version 1 is not compatible with ABI version 2 output"). So musl and
# everything built against it are compiled with -mabi=elfv2, and linked with
# musl's start-up files alone and without libgcc (EXIT13_MUSL_NO_LIBGCC,
# see cmake/musl.cmake); the kernel and qemu take the ABI from the ELF
# header's flags. What is built with the toolchain's defaults, against its
# glibc, stays ELFv1. musl's long double there is 64 bits wide, where the
# compiler's default is 128.
set(EXIT13_DESCRIPTION "64-bit POWER, big-endian, ELFv2")
set(EXIT13_BOARD ppc64-pseries)
set(EXIT13_OCI_PLATFORM linux/ppc64)
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(EXIT13_TRIPLET powerpc64-linux-gnu)
set(EXIT13_QEMU qemu-ppc64)
set(EXIT13_LIBC_CFLAGS -mabi=elfv2 -mlong-double-64)
set(EXIT13_MUSL_NO_LIBGCC ON)
set(EXIT13_DEBIAN_ARCH ppc64)
set(EXIT13_RPM_ARCH ppc64)
set(EXIT13_ELF_CLASS ELFCLASS64)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_PPC64)
set(EXIT13_ELF_FLAGS_MASK 3)
set(EXIT13_ELF_FLAGS 2)
set(EXIT13_SYSCALLS set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
