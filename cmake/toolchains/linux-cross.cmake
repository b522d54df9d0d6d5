# Shared by the cross toolchain files, one a platform, which hold all that is
# particular to it. Each sets CMAKE_SYSTEM_PROCESSOR, EXIT13_TRIPLET (the GNU
# triplet of Debian's cross compiler), EXIT13_QEMU (the user-mode emulator
# that runs its code), EXIT13_DEBIAN_ARCH (its package's architecture) and
# what the ELF header of its executable must say (EXIT13_ELF_CLASS,
# EXIT13_ELF_DATA and EXIT13_ELF_MACHINE, names from <elf.h>; where the flags
# matter, EXIT13_ELF_FLAGS_MASK and EXIT13_ELF_FLAGS), then includes this
# file. Where it needs them, it also sets EXIT13_ABI_FLAGS (the compiler
# options that select its ABI, for everything compiled and linked),
# EXIT13_PACKAGES (Debian packages it needs beyond the cross compiler and
# qemu-user-static), EXIT13_LIBC uclibc-ng and EXIT13_UCLIBC_ARCH (musl has
# no port to it; see cmake/uclibc-ng.cmake), EXIT13_GCC_PLUGINS (see
# cmake/gcc-plugins.cmake), EXIT13_LIBC_CFLAGS and EXIT13_LIBC_BUILD_CFLAGS
# (flags for everything built against the C library, and for its own build
# alone) and EXIT13_MUSL_NO_LIBGCC (see cmake/musl.cmake).

set(CMAKE_SYSTEM_NAME Linux)
# Read for its facts alone (cmake/check-platforms.cmake): nothing to look for.
if(EXIT13_FACTS_ONLY)
	return()
endif()

find_program(EXIT13_CXX ${EXIT13_TRIPLET}-g++)
find_program(EXIT13_CC ${EXIT13_TRIPLET}-gcc)
if(NOT EXIT13_CXX OR NOT EXIT13_CC)
	message(FATAL_ERROR "The cross compiler ${EXIT13_TRIPLET}-g++ is missing. "
		"Install it with: apt-get install g++-${EXIT13_TRIPLET}")
endif()
set(CMAKE_CXX_COMPILER ${EXIT13_CXX})
set(CMAKE_C_COMPILER ${EXIT13_CC})
foreach(package IN LISTS EXIT13_PACKAGES)
	execute_process(COMMAND dpkg-query -W -f=\${Status} ${package}
		OUTPUT_VARIABLE status ERROR_QUIET)
	if(NOT status STREQUAL "install ok installed")
		get_filename_component(platform ${CMAKE_TOOLCHAIN_FILE} NAME_WE)
		message(FATAL_ERROR "This platform needs ${package}. "
			"Install it with: tools/setup ${platform}, or apt-get install ${package}")
	endif()
endforeach()
# CMake passes a language's flags to the link as well.
string(JOIN " " flags ${EXIT13_ABI_FLAGS})
foreach(lang C CXX ASM)
	set(CMAKE_${lang}_FLAGS_INIT "${flags}")
endforeach()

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
