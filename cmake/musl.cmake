# musl, the C library that exit13 links against on every platform, built
# for this tree's target from Debian's source package: one version and one
# set of flags everywhere. Defines the target `musl`, which builds it, and
# `libc`, which a program links with to be compiled and linked against it,
# statically. What it shares with uClibc-ng's build (the cross tools, the
# flags that a toolchain file asks for, the compiler's plugins, the target
# `libc`) is in cmake/libc.cmake.

include(${CMAKE_CURRENT_LIST_DIR}/musl-version.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cache.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/libc.cmake)
string(REGEX REPLACE "-[^-]*$" "" upstream ${EXIT13_MUSL_VERSION})

# The source package is fetched once, into the cache outside the tree (see
# cmake/cache.cmake), which every tree and every rebuild then unpacks, with
# no network. apt-get checks what it fetches against the archive's signed
# index, dpkg-source each file against the .dsc whenever it unpacks, and a
# Debian version never changes its contents: the version is the whole key.
set(EXIT13_MUSL_SOURCE ${EXIT13_CACHE_DIR}/musl/${EXIT13_MUSL_VERSION})
# musl's configure, Makefile and specs file all take paths unquoted.
exit13_libc_paths(musl PATHS "${EXIT13_CACHE_DIR}")
set(dsc ${EXIT13_MUSL_SOURCE}/musl_${EXIT13_MUSL_VERSION}.dsc)

set(sources)
if(NOT EXISTS ${dsc})
	execute_process(COMMAND apt-cache showsrc --only-source musl
		OUTPUT_VARIABLE sources ERROR_QUIET RESULT_VARIABLE rc)
endif()
if(NOT EXISTS ${dsc} AND (NOT rc EQUAL 0 OR NOT sources MATCHES "\nVersion: ${EXIT13_MUSL_VERSION}\n"))
	message(FATAL_ERROR "apt cannot find Debian's source package musl ${EXIT13_MUSL_VERSION}: "
		"this host has no deb-src entry for it. Run tools/setup as root, which adds one "
		"(the same URIs and suites as the machine's deb entries) and runs apt-get update.")
endif()
exit13_libc_programs(musl dpkg-source dpkg-dev)

# musl is compiled with the flags of the toolchain file's ABI, as
# everything is, and with those that cmake/libc.cmake gathers, the plugins
# apart: cmake/musl/build hashes their files, not their paths in this tree.
# One word: a list of flags, space-separated.
string(JOIN " " musl_cflags ${CMAKE_C_FLAGS} ${EXIT13_LIBC_CFLAGS} ${EXIT13_LIBC_BUILD_CFLAGS})
# Built once for every tree with the same key, the platform's and its
# machine's alike, and kept in the cache outside the trees (see
# cmake/cache.cmake); the Reproducible test's rebuild leaves the cache out
# (EXIT13_LIBC_CACHE OFF) and builds it afresh.
set(cache ${EXIT13_CACHE_DIR}/libc)
if(DEFINED EXIT13_LIBC_CACHE AND NOT EXIT13_LIBC_CACHE)
	set(cache -)
endif()

set(dir ${PROJECT_BINARY_DIR}/musl)
set(EXIT13_MUSL_SPECS ${dir}/prefix/lib/musl-gcc.specs)
get_filename_component(platform "${CMAKE_TOOLCHAIN_FILE}" NAME_WE)
include(ExternalProject)
ExternalProject_Add(musl
	PREFIX ${dir}
	DOWNLOAD_COMMAND ""
	CONFIGURE_COMMAND ""
	# Always run: it only hashes its inputs when the tree has the library.
	BUILD_COMMAND ${CMAKE_COMMAND} -DVERSION=${EXIT13_MUSL_VERSION} -DDIR=${EXIT13_MUSL_SOURCE}
		-P ${CMAKE_CURRENT_LIST_DIR}/fetch-musl.cmake
	COMMAND ${CMAKE_COMMAND} -E env "EXIT13_SETUP=tools/setup ${platform}"
		"CROSS=${EXIT13_CROSS}" "FLAGS=${musl_cflags}" ${CMAKE_CURRENT_LIST_DIR}/musl/build
		${dsc} ${CMAKE_C_COMPILER} ${EXIT13_JOBS} ${dir} ${cache} ${EXIT13_GCC_PLUGIN_FILES}
	BUILD_ALWAYS ON
	INSTALL_COMMAND ""
	BUILD_BYPRODUCTS ${dir}/prefix/lib/libc.a ${EXIT13_MUSL_SPECS} ${dir}/copyright
	USES_TERMINAL_BUILD ON
	DEPENDS gcc-plugins)

exit13_libc(TARGET musl ARCHIVE ${dir}/prefix/lib/libc.a SPECS ${EXIT13_MUSL_SPECS}
	COMPILE ${EXIT13_LIBC_FLAGS})

# Where the compiler's own runtime is of another ABI than musl's build
# (EXIT13_MUSL_NO_LIBGCC: ppc64, ELFv1 beside musl's ELFv2; big-endian ARM,
# whose compiler's is little-endian and which links a libgcc of its own
# instead, see cmake/cxx-runtime.cmake), a second specs
# file, which overrides the first, links musl's start-up files alone, with
# neither crtbegin and crtend nor libgcc: the linker refuses to mix them.
# musl's start-up runs the constructors from .init_array itself; the
# linker makes the register save and restore routines that -Os calls; of
# libgcc, musl calls only __muldc3 and __mulsc3 (from cpow and cpowf). Of
# what crtbegin defines, C++ code needs __dso_handle alone, whose address it
# passes to __cxa_atexit for a static object's destructor, and which musl
# never reads: it is defined at address 0. On ppc64, what needs libstdc++
# (exceptions, a thread-safe local static) cannot link: it is ELFv1 too.
if(EXIT13_MUSL_NO_LIBGCC)
	set(lib ${dir}/prefix/lib)
	set(specs ${dir}/no-libgcc.specs)
	file(WRITE ${specs} "*startfile:\n%{!shared: ${lib}/Scrt1.o} ${lib}/crti.o\n\n"
		"*endfile:\n${lib}/crtn.o\n\n*libgcc:\n\n\n")
	target_link_options(libc INTERFACE -specs=${specs} -Wl,--defsym=__dso_handle=0)
endif()

# What the tree's bundle says of its C library (cmake/bundle.cmake): its
# licence is what the copyright file of Debian's source says of its files
# (cmake/musl/build copies it out of the source package).
set(EXIT13_LIBC_NAME musl)
set(EXIT13_LIBC_VERSION ${upstream})
set(EXIT13_LIBC_SOURCE musl)
set(EXIT13_LIBC_SOURCE_VERSION ${EXIT13_MUSL_VERSION})
set(EXIT13_LIBC_LICENCE)
set(EXIT13_LIBC_COPYRIGHT ${dir}/copyright)
# Its source, as the provenance names it: every file of the source
# package's folder in the cache, by its path from the cache's top.
set(EXIT13_LIBC_SOURCE_TOP ${EXIT13_CACHE_DIR})
set(EXIT13_LIBC_SOURCE_PATH musl/${EXIT13_MUSL_VERSION})
