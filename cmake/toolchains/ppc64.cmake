# 64-bit POWER, big-endian, ELFv1 ABI, on glibc: musl's port is ELFv2 only,
# while Debian's compiler and the start-up files and libgcc it links are
# ELFv1, which the linker refuses to mix ("ABI version 1 is not compatible
# with ABI version 2 output").
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(EXIT13_TRIPLET powerpc64-linux-gnu)
set(EXIT13_LIBC glibc)
set(EXIT13_QEMU qemu-ppc64)
set(EXIT13_DEBIAN_ARCH ppc64)
set(EXIT13_ELF_CLASS ELFCLASS64)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_PPC64)
set(EXIT13_ELF_FLAGS_MASK 3)
set(EXIT13_ELF_FLAGS 1)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
