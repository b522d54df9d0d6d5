# MIPS32 release 6, little-endian, o32 ABI, IEEE 754-2008 NaNs. (<elf.h> has no name for
# release 6: 0x90000000 is EF_MIPS_ARCH_32R6, 0xa0000000 EF_MIPS_ARCH_64R6.)
set(EXIT13_DESCRIPTION "MIPS32 release 6, little-endian, o32, 2008 NaNs")
set(EXIT13_BOARD malta64r6el)
# lintian's table of each architecture's file(1) signature has no row for
# this one, and calls its executables foreign; the suite checks the ELF
# header itself.
set(EXIT13_LINTIAN_OVERRIDES "binary-from-other-architecture [usr/bin/exit13]")
set(CMAKE_SYSTEM_PROCESSOR mips)
set(EXIT13_TRIPLET mipsisa32r6el-linux-gnu)
set(EXIT13_QEMU qemu-mipsel)
set(EXIT13_DEBIAN_ARCH mipsr6el)
set(EXIT13_RPM_ARCH mipsr6el)
set(EXIT13_ELF_CLASS ELFCLASS32)
set(EXIT13_ELF_DATA ELFDATA2LSB)
set(EXIT13_ELF_MACHINE EM_MIPS)
set(EXIT13_ELF_FLAGS_MASK "EF_MIPS_ARCH|EF_MIPS_ABI2|0xf000|EF_MIPS_NAN2008")
set(EXIT13_ELF_FLAGS "0x90000000|0x1000|EF_MIPS_NAN2008")
set(EXIT13_SYSCALLS set_thread_area set_tid_address exit_group)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
