# uClibc-ng, the C library that exit13 links against where musl has no port
# (a toolchain file's EXIT13_LIBC uclibc-ng), built for this tree's target
# from the release that Debian's uclibc-source ships, with the patches in
# cmake/uclibc-ng/ (each says why) and the configuration there. Defines, as
# cmake/musl.cmake does, the target `uclibc-ng`, which builds it, and
# `libc`, which a program links with to be compiled and linked against it,
# statically.
#
# A toolchain file names uClibc-ng's architecture (EXIT13_UCLIBC_ARCH); what
# else it may ask for, the flags and the compiler's plugins, and what this
# build shares with musl's (the cross tools, the target `libc`) is in
# cmake/libc.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/cache.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/libc.cmake)
set(EXIT13_UCLIBC_VERSION 1.0.35)
set(tarball /usr/src/uClibc-ng-${EXIT13_UCLIBC_VERSION}.tar.xz)
if(NOT EXISTS ${tarball})
	message(FATAL_ERROR "uClibc-ng ${EXIT13_UCLIBC_VERSION}'s source, ${tarball}, is missing: "
		"it comes with Debian's package uclibc-source. Install it with: tools/setup, "
		"or apt-get install uclibc-source")
endif()
if(NOT EXIT13_UCLIBC_ARCH)
	message(FATAL_ERROR "${CMAKE_TOOLCHAIN_FILE} names no EXIT13_UCLIBC_ARCH, uClibc-ng's name of its architecture")
endif()
set(dir ${PROJECT_BINARY_DIR}/uclibc-ng)
# Its configuration gives paths as quoted strings, which its Makefiles take
# unquoted.
exit13_libc_paths(uClibc-ng QUOTES)
exit13_libc_programs(uClibc-ng patch patch)

# Its build takes the kernel's headers from a folder of their own.
exit13_kernel_headers(kernel_headers)

set(prefix ${dir}/prefix)
# Everything is built not position-independent, the library (DOPIC is off)
# and what is built against it, whatever the compiler's default: its
# start-up is position-dependent code. The library's flags leave out the
# plugins: cmake/uclibc-ng/build hashes their files, not their paths in
# this tree. One word: a list of flags, space-separated.
set(flags -fno-pie ${EXIT13_LIBC_FLAGS})
string(JOIN " " cflags ${CMAKE_C_FLAGS} -fno-pie ${EXIT13_LIBC_CFLAGS} ${EXIT13_LIBC_BUILD_CFLAGS})
# Built once for every tree with the same key, the platform's and its
# machine's alike, and kept in the cache outside the trees (see
# cmake/cache.cmake); the Reproducible test's rebuild leaves the cache out
# (EXIT13_LIBC_CACHE OFF) and builds it afresh. A change of the
# configuration, a patch or the script changes the key.
set(cache ${EXIT13_CACHE_DIR}/libc)
if(DEFINED EXIT13_LIBC_CACHE AND NOT EXIT13_LIBC_CACHE)
	set(cache -)
endif()
get_filename_component(platform "${CMAKE_TOOLCHAIN_FILE}" NAME_WE)
# GCC's soft-float functions (__adddf3, __muldf3, __fixdfsi...), where the
# target's libgcc leaves them to the C library, as GCC builds it for Linux
# on Nios II, whose glibc has them, and uClibc-ng has none: a toolchain
# file's EXIT13_UCLIBC_SOFT_FP names the folder of libgcc/config whose
# sfp-machine.h describes its processor. Built from Debian's gcc-12-source
# by this tree's compiler, as libgcc's own t-softfp would (single and double
# precision, to and from 32- and 64-bit integers), into libsoft-fp.a, which
# the specs file names before libgcc, on either side of the C library.
set(soft_fp)
if(EXIT13_UCLIBC_SOFT_FP)
	file(GLOB gcc_tarball /usr/src/gcc-12/gcc-12.*.tar.xz)
	list(LENGTH gcc_tarball n)
	if(NOT n EQUAL 1)
		message(FATAL_ERROR "GCC's source (/usr/src/gcc-12/gcc-12.*.tar.xz, from Debian's gcc-12-source), "
			"of which ${platform}'s soft-float functions are built, is missing. "
			"Install it with: tools/setup ${platform}, or apt-get install gcc-12-source")
	endif()
	get_filename_component(top ${gcc_tarball} NAME)
	string(REGEX REPLACE "^(gcc-[0-9.]+).*$" "\\1" top ${top})
	# Unpacked once for each tarball (its name, size and time), the few
	# files it takes: the whole tarball is read, some seconds.
	set(sources ${dir}/soft-fp)
	file(SIZE ${gcc_tarball} size)
	file(TIMESTAMP ${gcc_tarball} time "%s" UTC)
	set(stamp "${gcc_tarball} ${size} ${time} ${EXIT13_UCLIBC_SOFT_FP}")
	set(unpacked)
	if(EXISTS ${sources}/stamp)
		file(READ ${sources}/stamp unpacked)
	endif()
	if(NOT unpacked STREQUAL stamp)
		message(STATUS "soft-fp: unpacking GCC's soft-float functions from ${gcc_tarball}")
		file(REMOVE_RECURSE ${sources})
		file(MAKE_DIRECTORY ${sources})
		execute_process(COMMAND tar -C ${sources} --strip-components=1 -xJf ${gcc_tarball}
			${top}/libgcc/soft-fp ${top}/libgcc/config/${EXIT13_UCLIBC_SOFT_FP}/sfp-machine.h ${top}/include/longlong.h
			RESULT_VARIABLE rc)
		if(NOT rc EQUAL 0)
			message(FATAL_ERROR "${gcc_tarball} has no libgcc/config/${EXIT13_UCLIBC_SOFT_FP}/sfp-machine.h, "
				"or soft-fp: ${CMAKE_TOOLCHAIN_FILE}'s EXIT13_UCLIBC_SOFT_FP names no folder of libgcc/config with one")
		endif()
		file(WRITE ${sources}/stamp "${stamp}")
	endif()
	set(functions extendsfdf2 truncdfsf2)
	foreach(m sf df)
		foreach(f add3 div3 eq2 ge2 le2 mul3 neg2 sub3 unord2)
			string(REGEX REPLACE "^([a-z]+)([23])$" "\\1${m}\\2" f ${f})
			list(APPEND functions ${f})
		endforeach()
		foreach(i si di)
			list(APPEND functions fix${m}${i} fixuns${m}${i} float${i}${m} floatun${i}${m})
		endforeach()
	endforeach()
	list(TRANSFORM functions PREPEND ${sources}/libgcc/soft-fp/)
	list(TRANSFORM functions APPEND .c)
	add_library(soft-fp STATIC ${functions})
	target_include_directories(soft-fp PRIVATE ${sources}/libgcc/soft-fp
		${sources}/libgcc/config/${EXIT13_UCLIBC_SOFT_FP} ${sources}/include)
	target_compile_options(soft-fp PRIVATE -fno-pie ${EXIT13_LIBC_FLAGS})
	set_target_properties(soft-fp PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${dir})
	add_dependencies(soft-fp gcc-plugins)
	set(soft_fp ${dir}/libsoft-fp.a)
endif()
# For the C++ run-time built against it (cmake/cxx-runtime.cmake).
set(EXIT13_UCLIBC_SOFT_FP_ARCHIVE ${soft_fp})

# The compiler driver's view of it, as musl's own specs file gives musl's:
# its headers, then the compiler's, instead of the toolchain's C library;
# its start-up files around the compiler's crtbegin.o and crtend.o; its
# libraries, then libgcc. Where the compiler's run-time is built for another
# processor than the platform's (EXIT13_UCLIBC_NO_LIBGCC: 32-bit SPARC,
# whose crtbegin.o and libgcc are V8+, which a V8 processor cannot run, and
# which would make the linker's output V8+ too), its start-up files alone and
# no libgcc: uClibc-ng runs the constructors from .init_array itself, and of
# what crtbegin defines, C++ code needs __dso_handle alone, whose address it
# passes to __cxa_atexit, and which uClibc-ng never reads: it is
# defined at address 0.
set(crtbegin crtbegin.o%s)
set(crtend crtend.o%s)
set(libgcc libgcc.a%s)
if(EXIT13_UCLIBC_NO_LIBGCC)
	set(crtbegin)
	set(crtend)
	set(libgcc)
endif()
string(JOIN " " libgcc ${soft_fp} ${libgcc})
# uClibc-ng's <limits.h> includes the compiler's next. Debian's compilers
# have it beside their other headers; one built from Debian's sources
# (cmake/compiler.cmake) has it where GCC puts it, in include-fixed.
set(fixed)
if(EXIT13_COMPILER_PREFIX)
	set(fixed " -isystem include-fixed%s")
endif()
# For the C++ run-time built against it (cmake/cxx-runtime.cmake).
set(EXIT13_UCLIBC_SPECS ${dir}/uclibc-ng.specs)

# exit13_uclibc_ng(NAME [LINE...]): the ExternalProject NAME, which builds
# uClibc-ng in this tree's folder NAME with the platform's lines of the
# configuration (LINE: EXIT13_UCLIBC_CONFIG, and for the C++ run-time's,
# EXIT13_UCLIBC_CXX_CONFIG too), which must hold as the shared ones must,
# and its specs file, NAME/uclibc-ng.specs.
function(exit13_uclibc_ng name)
	set(dir ${PROJECT_BINARY_DIR}/${name})
	set(prefix ${dir}/prefix)
	list(JOIN ARGN "\n" lines)
	if(lines)
		string(APPEND lines "\n")
	endif()
	file(CONFIGURE OUTPUT ${dir}/platform.config CONTENT "${lines}" @ONLY)
	include(ExternalProject)
	ExternalProject_Add(${name}
		PREFIX ${dir}
		DOWNLOAD_COMMAND ""
		CONFIGURE_COMMAND ""
		# Always run: it only hashes its inputs when the tree has the library.
		BUILD_COMMAND ${CMAKE_COMMAND} -E env "EXIT13_SETUP=tools/setup ${platform}"
			"EXIT13_CMAKE=${CMAKE_COMMAND}" "CROSS=${EXIT13_CROSS}" "FLAGS=${cflags}"
			${here}/uclibc-ng/build ${tarball} ${EXIT13_UCLIBC_ARCH} ${dir}/platform.config ${kernel_headers}
			${EXIT13_JOBS} ${dir} ${cache} ${EXIT13_GCC_PLUGIN_FILES}
		BUILD_ALWAYS ON
		INSTALL_COMMAND ""
		BUILD_BYPRODUCTS ${prefix}/lib/libc.a
		USES_TERMINAL_BUILD ON
		DEPENDS gcc-plugins)
	file(CONFIGURE OUTPUT ${dir}/uclibc-ng.specs CONTENT [[
%rename cpp_options old_cpp_options

*cpp_options:
-nostdinc -isystem @prefix@/include -isystem include%s@fixed@ %(old_cpp_options)

*cc1:
%(cc1_cpu) -nostdinc -isystem @prefix@/include -isystem include%s@fixed@

*link_libgcc:
-L@prefix@/lib -L .%s

*libgcc:
@libgcc@

*startfile:
@prefix@/lib/crt1.o @prefix@/lib/crti.o @crtbegin@

*endfile:
@crtend@ @prefix@/lib/crtn.o

*link:
-nostdlib -static

]] @ONLY)
endfunction()
set(here ${CMAKE_CURRENT_LIST_DIR})
exit13_uclibc_ng(uclibc-ng ${EXIT13_UCLIBC_CONFIG})

set(link -no-pie)
if(EXIT13_UCLIBC_NO_LIBGCC)
	list(APPEND link -Wl,--defsym=__dso_handle=0)
endif()
exit13_libc(TARGET uclibc-ng ARCHIVE ${prefix}/lib/libc.a SPECS ${dir}/uclibc-ng.specs
	COMPILE ${flags} LINK ${link})
if(soft_fp)
	add_dependencies(libc soft-fp)
endif()

# Where the platform's C++ run-time needs more of it than exit13 does (a
# toolchain file's EXIT13_UCLIBC_CXX_CONFIG: nios2's threads, which would
# cost exit13 the set-up of their thread-local storage at start-up, in
# system calls and kilobytes), a second build with those lines too, for
# the run-time and what is built against it alone (cmake/cxx-runtime.cmake):
# the target cxx-libc, as libc is, and its prefix and specs file.
if(EXIT13_UCLIBC_CXX_CONFIG)
	exit13_uclibc_ng(uclibc-ng-cxx ${EXIT13_UCLIBC_CONFIG} ${EXIT13_UCLIBC_CXX_CONFIG})
	set(EXIT13_UCLIBC_CXX_PREFIX ${PROJECT_BINARY_DIR}/uclibc-ng-cxx/prefix)
	set(EXIT13_UCLIBC_CXX_SPECS ${PROJECT_BINARY_DIR}/uclibc-ng-cxx/uclibc-ng.specs)
	exit13_libc(NAME cxx-libc TARGET uclibc-ng-cxx ARCHIVE ${EXIT13_UCLIBC_CXX_PREFIX}/lib/libc.a
		SPECS ${EXIT13_UCLIBC_CXX_SPECS} COMPILE ${flags} LINK ${link})
	if(soft_fp)
		add_dependencies(cxx-libc soft-fp)
	endif()
endif()

# What the tree's bundle says of its C library (cmake/bundle.cmake): the Debian source
# package of uclibc-source, and the licence of what is linked into a
# program (the package's copyright file: the LGPL, "version 2 of the
# License, or (at your option) any later version", whose text in the
# release, COPYING.LIB, is version 2.1).
execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" uclibc-source
	OUTPUT_VARIABLE package RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT package MATCHES "^([a-z0-9.+-]+) ([^ ]+)$")
	message(FATAL_ERROR "dpkg does not know uclibc-source. Install it with: apt-get install uclibc-source")
endif()
set(EXIT13_LIBC_NAME uClibc-ng)
set(EXIT13_LIBC_VERSION ${EXIT13_UCLIBC_VERSION})
set(EXIT13_LIBC_SOURCE ${CMAKE_MATCH_1})
set(EXIT13_LIBC_SOURCE_VERSION ${CMAKE_MATCH_2})
set(EXIT13_LIBC_LICENCE LGPL-2.1-or-later)
set(EXIT13_LIBC_COPYRIGHT /usr/share/doc/uclibc-source/copyright)
# Its source, as the provenance names it: the release's tarball, by its name.
get_filename_component(EXIT13_LIBC_SOURCE_TOP ${tarball} DIRECTORY)
get_filename_component(EXIT13_LIBC_SOURCE_PATH ${tarball} NAME)
