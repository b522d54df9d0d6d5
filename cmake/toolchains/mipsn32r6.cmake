# MIPS64 release 6, big-endian, n32 ABI: 64-bit registers, 32-bit pointers.
# Debian's cross compiler is the n64 one, with its n32 libraries.
# IEEE 754-2008 NaNs; 0xa0000000 is EF_MIPS_ARCH_64R6, which <elf.h> lacks.
set(EXIT13_DESCRIPTION "MIPS64 release 6, big-endian, n32, 2008 NaNs")
set(EXIT13_BOARD malta64r6)
# lintian's table of each architecture's file(1) signature has no row for
# this one, and calls its executables foreign; the suite checks the ELF
# header itself.
set(EXIT13_LINTIAN_OVERRIDES "binary-from-other-architecture [usr/bin/exit13]")
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(EXIT13_TRIPLET mipsisa64r6-linux-gnuabi64)
set(EXIT13_ABI_FLAGS -mabi=n32)
set(EXIT13_PACKAGES g++-multilib-mipsisa64r6-linux-gnuabi64)
# musl's specs file replaces the compiler's link options, which name n32's
# linker emulation.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,-melf32btsmipn32)
set(EXIT13_QEMU qemu-mipsn32)
set(EXIT13_DEBIAN_ARCH mipsn32r6)
# No EXIT13_RPM_ARCH: rpm has no name for an n32 architecture.
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2MSB)
set(EXIT13_ELF_MACHINE EM_MIPS)
set(EXIT13_ELF_FLAGS_MASK "EF_MIPS_ARCH|EF_MIPS_ABI2|EF_MIPS_NAN2008")
set(EXIT13_ELF_FLAGS "0xa0000000|EF_MIPS_ABI2|EF_MIPS_NAN2008")
set(EXIT13_SYSCALLS set_thread_area set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
