# The facts of this tree's platform. A cross tree's toolchain file sets
# them; the host's tree takes them from the host's record (cmake/host.cmake:
# those of its Debian architecture's), but for its compiler, which is the
# host's own, and its processor, which is the record's (an i386 root on an
# x86-64 kernel is i686), whatever uname says.
if(NOT CMAKE_CROSSCOMPILING)
	include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
	exit13_use(platform host)
	set(EXIT13_TRIPLET)
endif()

# A fact of the platform. A cross toolchain file sets it; on the build
# machine it is a cache entry, DEFAULT unless -D says otherwise. A -D on one
# that the toolchain file sets would be hidden by the file's value, so it
# stops the configure instead of being ignored. (Trees configured before
# made the entry in every tree: that one, with its old HELP, is dropped.)
macro(platform_fact name default help)
	if(DEFINED CACHE{${name}} AND NOT "$CACHE{${name}}" STREQUAL "${${name}}")
		get_property(earlier CACHE ${name} PROPERTY HELPSTRING)
		if(earlier STREQUAL "${help}")
			unset(${name} CACHE)
		else()
			message(FATAL_ERROR "${name} is \"${${name}}\" in ${CMAKE_TOOLCHAIN_FILE}, which "
				"-D${name}=$CACHE{${name}} cannot change: change the toolchain file, and drop the "
				"cache's entry (cmake -U ${name})")
		endif()
	endif()
	if(NOT DEFINED ${name})
		set(${name} "${default}" CACHE STRING "${help}")
	endif()
endmacro()
platform_fact(EXIT13_DEBIAN_ARCH "" "Debian architecture of the package; empty: the host's")
platform_fact(EXIT13_ELF_CLASS "" "Expected ELF class of exit13 (an <elf.h> name); empty: the host's")
platform_fact(EXIT13_ELF_DATA "" "Expected ELF byte order of exit13")
platform_fact(EXIT13_ELF_MACHINE "" "Expected ELF machine of exit13")
platform_fact(EXIT13_ELF_FLAGS_MASK "0" "Bits of e_flags that are checked")
platform_fact(EXIT13_ELF_FLAGS "0" "Expected value of those bits")

# What the tree is, for its facts (cmake/bundle.cmake): its preset, whose
# record is its toolchain file's name (the host's: host), and the C library,
# as the record gives it (musl where it names none: cmake/records.cmake
# says so, and nothing after it).
if(CMAKE_CROSSCOMPILING)
	get_filename_component(EXIT13_PLATFORM ${CMAKE_TOOLCHAIN_FILE} NAME_WE)
	include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
	exit13_platform(${EXIT13_PLATFORM})
	set(EXIT13_LIBC ${${EXIT13_PLATFORM}.EXIT13_LIBC})
else()
	set(EXIT13_PLATFORM host)
endif()
