# Shared by the cross toolchain files, one a platform, which hold all that is
# particular to it. Each sets CMAKE_SYSTEM_PROCESSOR, EXIT13_TRIPLET (the GNU
# triplet of Debian's cross compiler), EXIT13_QEMU (the user-mode emulator
# that runs its code), EXIT13_DEBIAN_ARCH (its package's architecture) and
# what the ELF header of its executable must say (EXIT13_ELF_CLASS,
# EXIT13_ELF_DATA and EXIT13_ELF_MACHINE, names from <elf.h>; where the flags
# matter, EXIT13_ELF_FLAGS_MASK and EXIT13_ELF_FLAGS), then includes this
# file.

set(CMAKE_SYSTEM_NAME Linux)

find_program(EXIT13_CXX ${EXIT13_TRIPLET}-g++)
find_program(EXIT13_CC ${EXIT13_TRIPLET}-gcc)
if(NOT EXIT13_CXX OR NOT EXIT13_CC)
	message(FATAL_ERROR "The cross compiler ${EXIT13_TRIPLET}-g++ is missing. "
		"Install it with: apt-get install g++-${EXIT13_TRIPLET}")
endif()
set(CMAKE_CXX_COMPILER ${EXIT13_CXX})
set(CMAKE_C_COMPILER ${EXIT13_CC})

# No binfmt_misc is assumed: every run of the target's code goes through
# the emulator, named explicitly.
find_program(EXIT13_EMULATOR ${EXIT13_QEMU}-static)
if(NOT EXIT13_EMULATOR)
	message(FATAL_ERROR "The emulator ${EXIT13_QEMU}-static is missing. "
		"Install it with: apt-get install qemu-user-static")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${EXIT13_EMULATOR})

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
