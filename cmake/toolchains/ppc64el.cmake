# 64-bit POWER, little-endian, ELFv2 ABI. musl's long double there is
# 64 bits wide, where the compiler's default is 128.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(EXIT13_TRIPLET powerpc64le-linux-gnu)
set(EXIT13_QEMU qemu-ppc64le)
set(EXIT13_LIBC_CFLAGS -mlong-double-64)
set(EXIT13_DEBIAN_ARCH ppc64el)
set(EXIT13_ELF_CLASS ELFCLASS64)
set(EXIT13_ELF_DATA ELFDATA2LSB)
set(EXIT13_ELF_MACHINE EM_PPC64)
set(EXIT13_ELF_FLAGS_MASK 3)
set(EXIT13_ELF_FLAGS 2)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
