# 32-bit PowerPC, big-endian. musl's long double there is 64 bits wide,
# where the compiler's default is 128.
set(EXIT13_DESCRIPTION "32-bit PowerPC, big-endian")
set(EXIT13_BOARD ppc64-pseries)
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(EXIT13_TRIPLET powerpc-linux-gnu)
set(EXIT13_QEMU qemu-ppc)
set(EXIT13_LIBC_CFLAGS -mlong-double-64)
set(EXIT13_DEBIAN_ARCH powerpc)
set(EXIT13_RPM_ARCH ppc)
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_PPC)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
