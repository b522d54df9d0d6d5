# Alpha, on glibc, which musl has no port to. The linker's relaxation turns
# glibc's weak reference to __ehdr_start into 0, and every static program
# then crashes at start-up, in __ctype_init: no relaxation.
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(EXIT13_TRIPLET alpha-linux-gnu)
set(EXIT13_LIBC uclibc-ng)
set(EXIT13_UCLIBC_ARCH alpha)
set(EXIT13_UCLIBC_CFLAGS -mlong-double-64)
set(EXIT13_PACKAGES uclibc-source)
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--no-relax)
set(EXIT13_QEMU qemu-alpha)
set(EXIT13_DEBIAN_ARCH alpha)
set(EXIT13_ELF_CLASS ELFCLASS64)
set(EXIT13_ELF_DATA ELFDATA2LSB)
set(EXIT13_ELF_MACHINE EM_ALPHA)
# On its own kernel, the 256 KiB address-space row cannot hold: the static
# glibc start-up alone is 590 KiB of text, so the kernel kills the program
# (and the probe) at execve; they start from 1 MiB up. qemu-user cannot run
# the row.
set(EXIT13_KNOWN_FAULTS "When/Launch.Exits13/SmallAddressSpace: glibc's static start-up is larger than the address space")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
