# Alpha, on uClibc-ng, since musl has no port to it. Its C library's long
# double is 64 bits wide, where the compiler's default is 128. The linker's
# relaxation turns glibc's weak reference to __ehdr_start into 0, and every
# static glibc program (the benchmark's contenders) then crashes at
# start-up, in __ctype_init: no relaxation.
set(EXIT13_DESCRIPTION "Alpha")
set(EXIT13_BOARD alpha-clipper)
set(CMAKE_SYSTEM_PROCESSOR alpha)
set(EXIT13_TRIPLET alpha-linux-gnu)
set(EXIT13_LIBC uclibc-ng)
set(EXIT13_UCLIBC_ARCH alpha)
set(EXIT13_LIBC_CFLAGS -mlong-double-64)
set(EXIT13_PACKAGES uclibc-source)
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--no-relax)
set(EXIT13_QEMU qemu-alpha)
set(EXIT13_DEBIAN_ARCH alpha)
set(EXIT13_RPM_ARCH alpha)
set(EXIT13_ELF_CLASS ELFCLASS64)
set(EXIT13_ELF_DATA ELFDATA2LSB)
set(EXIT13_ELF_MACHINE EM_ALPHA)
set(EXIT13_SYSCALLS exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
