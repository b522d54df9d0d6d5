# The records that everything else is made from. A platform is its toolchain
# file, cmake/toolchains/<platform>.cmake, named after its Debian
# architecture (the host's record is cmake/host.cmake, which takes the facts
# of the record of its own architecture: a toolchain file's, or one of
# cmake/hosts/, for an architecture that only the host builds); a board is its
# folder, machine/<board>/, whose board.cmake holds its facts. Read here
# without looking for any tool (but dpkg, which says the host's
# architecture), by cmake/generate.cmake (the presets, cmake/presets.json
# that scripts read, and the other lists of platforms) and by the build.
#
#   exit13_platforms(OUT)            the platforms: host, then the toolchain files' names
#   exit13_platform(NAME)            its facts, as NAME.<fact> (EXIT13_BOARD, ...),
#                                    and EXIT13_RELEASE, its name in the release;
#                                    EXIT13_LIBC is musl where it names none
#   exit13_board(NAME)               its facts, as board.NAME.<fact> (BOARD_QEMU, ...)
# Either sets exit13_error (else empty) when the record is wrong.
#   exit13_use(platform|board NAME)  the same, but its facts under their own
#                                    names, and a wrong record stops CMake

set(EXIT13_RECORDS_DIR ${CMAKE_CURRENT_LIST_DIR}/..)
# What a platform's record may say; cmake/toolchains/linux-cross.cmake says
# what each means.
set(EXIT13_PLATFORM_FACTS CMAKE_SYSTEM_PROCESSOR EXIT13_DESCRIPTION EXIT13_BOARD EXIT13_TRIPLET
	EXIT13_QEMU EXIT13_DEBIAN_ARCH EXIT13_RPM_ARCH EXIT13_OCI_PLATFORM EXIT13_LINTIAN_OVERRIDES EXIT13_PACKAGES
	EXIT13_LIBC EXIT13_UCLIBC_ARCH EXIT13_UCLIBC_CONFIG EXIT13_UCLIBC_CXX_CONFIG EXIT13_UCLIBC_NO_LIBGCC EXIT13_UCLIBC_SOFT_FP EXIT13_LIBC_CFLAGS EXIT13_LIBC_BUILD_CFLAGS EXIT13_GCC_PLUGINS
	EXIT13_ABI_FLAGS EXIT13_MUSL_NO_LIBGCC EXIT13_NO_TOOLCHAIN_LIBC EXIT13_GUEST_SUITE_FLAGS EXIT13_GUEST_CXX_RUNTIME EXIT13_SYSCALLS
	EXIT13_VARIANT_OF EXIT13_RELEASE EXIT13_INIT_BOARD EXIT13_NATIVE_PACKAGE)
# What every platform's record must say; and a toolchain file's, its board too.
set(EXIT13_REQUIRED_FACTS EXIT13_DESCRIPTION CMAKE_SYSTEM_PROCESSOR EXIT13_TRIPLET EXIT13_QEMU EXIT13_DEBIAN_ARCH
	EXIT13_SYSCALLS)
# What a board's must say, and may.
set(EXIT13_BOARD_FACTS BOARD_DESCRIPTION BOARD_ARCH BOARD_COMPILER BOARD_IMAGE BOARD_QEMU
	BOARD_PACKAGES BOARD_END)

function(exit13_platforms out)
	file(GLOB files RELATIVE ${EXIT13_RECORDS_DIR}/cmake/toolchains ${EXIT13_RECORDS_DIR}/cmake/toolchains/*.cmake)
	list(REMOVE_ITEM files linux-cross.cmake)
	list(SORT files)
	list(TRANSFORM files REPLACE "\\.cmake$" "")
	set(${out} host ${files} PARENT_SCOPE)
endfunction()

function(exit13_platform name)
	set(EXIT13_FACTS_ONLY ON)
	set(exit13_error "" PARENT_SCOPE)
	# A fact with a default: what the caller holds of it is not the record's.
	unset(EXIT13_NATIVE_PACKAGE)
	if(name STREQUAL "host")
		include(${EXIT13_RECORDS_DIR}/cmake/host.cmake)
		set(file "the record of the host's architecture, ${EXIT13_HOST_ARCH},")
		set(required ${EXIT13_REQUIRED_FACTS})
	elseif(EXISTS ${EXIT13_RECORDS_DIR}/cmake/toolchains/${name}.cmake AND NOT name STREQUAL "linux-cross")
		include(${EXIT13_RECORDS_DIR}/cmake/toolchains/${name}.cmake)
		set(file cmake/toolchains/${name}.cmake)
		set(required ${EXIT13_REQUIRED_FACTS} EXIT13_BOARD)
	else()
		set(exit13_error "no platform ${name}: there is no cmake/toolchains/${name}.cmake" PARENT_SCOPE)
		set(required)
	endif()
	foreach(fact IN LISTS required)
		if(NOT ${fact})
			set(exit13_error "${file} sets no ${fact}, which every platform has" PARENT_SCOPE)
		endif()
	endforeach()
	# What it is released as: exit13-linux-ARCH, with its packages, its rpm
	# and its place in the image; a local variant as exit13-linux-NAME
	# alone, and the host that is one not at all (EXIT13_RELEASE).
	set(EXIT13_RELEASE exit13-linux-${EXIT13_DEBIAN_ARCH})
	# And whether it has a package of its own architecture, exit13_VERSION_ARCH.deb,
	# beside its side-by-side one: unless its record says not (an
	# architecture that no Debian release has, whose package nothing could
	# install), or it is a variant.
	if(NOT DEFINED EXIT13_NATIVE_PACKAGE OR EXIT13_NATIVE_PACKAGE)
		set(EXIT13_NATIVE_PACKAGE ON)
	else()
		set(EXIT13_NATIVE_PACKAGE OFF)
	endif()
	# Its C library: musl, unless the record names another.
	if(NOT EXIT13_LIBC)
		set(EXIT13_LIBC musl)
	endif()
	if(EXIT13_VARIANT_OF)
		set(EXIT13_RPM_ARCH)
		set(EXIT13_OCI_PLATFORM)
		set(EXIT13_NATIVE_PACKAGE OFF)
		set(EXIT13_RELEASE exit13-linux-${name})
		if(name STREQUAL "host")
			set(EXIT13_RELEASE)
		endif()
	endif()
	foreach(fact IN LISTS EXIT13_PLATFORM_FACTS)
		set(${name}.${fact} "${${fact}}" PARENT_SCOPE)
	endforeach()
endfunction()

function(exit13_board name)
	set(dir ${EXIT13_RECORDS_DIR}/machine/${name})
	set(exit13_error "" PARENT_SCOPE)
	foreach(f board.cmake kernel.config qemu)
		if(NOT EXISTS ${dir}/${f})
			set(exit13_error "no board ${name}: machine/${name}/${f} is missing" PARENT_SCOPE)
			return()
		endif()
	endforeach()
	include(${dir}/board.cmake)
	foreach(fact IN LISTS EXIT13_BOARD_FACTS)
		if(NOT DEFINED ${fact} OR "${${fact}}" STREQUAL "")
			set(exit13_error "machine/${name}/board.cmake sets no ${fact}" PARENT_SCOPE)
		endif()
		set(board.${name}.${fact} "${${fact}}" PARENT_SCOPE)
	endforeach()
	if(NOT BOARD_END MATCHES "^(reboot|poweroff)$")
		set(exit13_error "machine/${name}/board.cmake: BOARD_END is reboot or poweroff" PARENT_SCOPE)
	endif()
endfunction()

macro(exit13_use kind name)
	cmake_language(CALL exit13_${kind} ${name})
	if(exit13_error)
		message(FATAL_ERROR "${exit13_error}")
	endif()
	if("${kind}" STREQUAL "board")
		foreach(exit13_fact IN LISTS EXIT13_BOARD_FACTS)
			set(${exit13_fact} "${board.${name}.${exit13_fact}}")
		endforeach()
	else()
		foreach(exit13_fact IN LISTS EXIT13_PLATFORM_FACTS)
			set(${exit13_fact} "${${name}.${exit13_fact}}")
		endforeach()
	endif()
endmacro()
