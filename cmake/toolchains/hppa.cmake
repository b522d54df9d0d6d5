# PA-RISC 1.1, big-endian, on glibc, which musl has no port to.
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(EXIT13_TRIPLET hppa-linux-gnu)
set(EXIT13_LIBC uclibc-ng)
set(EXIT13_UCLIBC_ARCH hppa)
set(EXIT13_PACKAGES uclibc-source)
set(EXIT13_QEMU qemu-hppa)
set(EXIT13_DEBIAN_ARCH hppa)
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_PARISC)
set(EXIT13_ELF_FLAGS_MASK EF_PARISC_ARCH)
set(EXIT13_ELF_FLAGS EFA_PARISC_1_1)
# On its own kernel, the 256 KiB address-space row cannot hold: the static
# glibc start-up alone is about 517 KiB, so the kernel kills the program
# (and the probe) at execve, where a program with no C library gives 13.
# qemu-user cannot run the row.
set(EXIT13_KNOWN_FAULTS "When/Launch.Exits13/SmallAddressSpace: glibc's static start-up is larger than the address space")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
