# What building the C library for this tree's target takes, whichever it is:
# cmake/musl.cmake and cmake/uclibc-ng.cmake include this, then add that
# library's ExternalProject and, through exit13_libc(), the target `libc`.
#
# A toolchain file names its triplet, through which the library's build
# finds the cross tools (ar, ranlib), and may ask for flags that the
# library's ABI there needs (EXIT13_LIBC_CFLAGS) and for plugins that its
# compiler needs (EXIT13_GCC_PLUGINS, see cmake/gcc-plugins.cmake), which
# everything built against it gets too, and for flags for the library's own
# build alone (EXIT13_LIBC_BUILD_CFLAGS). Sets:
#   EXIT13_CROSS        the cross tools' prefix: ${EXIT13_TRIPLET}-, that of
#                       a compiler built from source, a path
#                       (EXIT13_COMPILER_PREFIX), or empty on the build
#                       machine;
#   EXIT13_JOBS         how many jobs the library's make runs at once;
#   EXIT13_LIBC_FLAGS   the flags that the library and everything built
#                       against it are compiled with: EXIT13_LIBC_CFLAGS and
#                       the options that load the plugins (the target
#                       gcc-plugins builds them).
# The library's build (cmake/musl/build, cmake/uclibc-ng/build) takes it
# from the cache where a build of the same key left it, unless the variable
# EXIT13_LIBC_CACHE is OFF (the Reproducible test's rebuild).

set(EXIT13_CROSS)
if(EXIT13_COMPILER_PREFIX)
	set(EXIT13_CROSS ${EXIT13_COMPILER_PREFIX})
elseif(EXIT13_TRIPLET)
	set(EXIT13_CROSS ${EXIT13_TRIPLET}-)
endif()
include(ProcessorCount)
ProcessorCount(EXIT13_JOBS)
if(EXIT13_JOBS EQUAL 0)
	set(EXIT13_JOBS 1)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/gcc-plugins.cmake)
set(EXIT13_LIBC_FLAGS ${EXIT13_LIBC_CFLAGS} ${EXIT13_GCC_PLUGIN_FLAGS})

# exit13_libc_programs(LIBRARY [PROGRAM PACKAGE]...): finds make and each
# PROGRAM that LIBRARY's build runs beside it, into EXIT13_MAKE and
# EXIT13_<PROGRAM> (upper case, - as _), or stops the configure with the
# apt-get command that installs them (PACKAGE: PROGRAM's Debian package).
function(exit13_libc_programs library)
	set(programs make)
	set(packages make)
	while(ARGN)
		list(POP_FRONT ARGN program package)
		list(APPEND programs ${program})
		list(APPEND packages ${package})
	endwhile()
	set(missing)
	foreach(program IN LISTS programs)
		string(TOUPPER "EXIT13_${program}" variable)
		string(REPLACE "-" "_" variable ${variable})
		find_program(${variable} ${program})
		if(NOT ${variable})
			set(missing ON)
		endif()
	endforeach()
	if(missing)
		list(JOIN programs " and " programs)
		list(REMOVE_DUPLICATES packages)
		list(JOIN packages " " packages)
		message(FATAL_ERROR "Building ${library} needs ${programs}. Install them with: apt-get install ${packages}")
	endif()
endfunction()

# exit13_kernel_headers(OUT): the folder in which the compiler finds the
# kernel's headers (<linux/version.h>, beside asm/ and asm-generic/), which
# a C library that does not ship them takes from there.
function(exit13_kernel_headers out)
	file(WRITE ${PROJECT_BINARY_DIR}/kernel-headers.c "#include <linux/version.h>\n")
	execute_process(COMMAND ${CMAKE_C_COMPILER} -E -M ${PROJECT_BINARY_DIR}/kernel-headers.c
		OUTPUT_VARIABLE depends RESULT_VARIABLE rc ERROR_VARIABLE error)
	if(NOT rc EQUAL 0 OR NOT depends MATCHES "[ \t\n]([^ \t\n]+)/linux/version\\.h")
		message(FATAL_ERROR "${CMAKE_C_COMPILER} finds no Linux headers (<linux/version.h>): ${error}")
	endif()
	set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# exit13_libc_paths(LIBRARY [QUOTES] [PATHS PATH...]): stops the configure
# where LIBRARY's build, which takes paths unquoted, would be given one with
# white space (QUOTES: or a quote) in it: this tree's build folder, or a
# PATH, each under the build folder or the cache (cmake/cache.cmake). The
# message says which to move.
function(exit13_libc_paths library)
	cmake_parse_arguments(PARSE_ARGV 1 arg QUOTES "" PATHS)
	set(bad "[ \t\n]")
	set(what "white space")
	if(arg_QUOTES)
		set(bad "[ \t\n\"]")
		set(what "white space or quotes")
	endif()
	foreach(path "${PROJECT_BINARY_DIR}" ${arg_PATHS})
		if(NOT path MATCHES "${bad}")
			continue()
		endif()
		string(FIND "${path}/" "${PROJECT_BINARY_DIR}/" build)
		if(build EQUAL 0)
			set(mend "Build in a folder whose path has none (cmake -B FOLDER, or a clone elsewhere)")
		else()
			set(mend "Keep the cache in a folder whose path has none (EXIT13_CACHE)")
		endif()
		message(FATAL_ERROR "${library} cannot be built in a path with ${what} in it: ${path}. ${mend}")
	endforeach()
endfunction()

# exit13_libc([NAME NAME] TARGET EP ARCHIVE LIBC_A SPECS FILE [COMPILE OPTION...]
#             [LINK OPTION...]): the target `libc` (or NAME), which a program links
# with to be compiled and linked against the C library that the
# ExternalProject EP builds and installs, statically. The specs file is
# given once to the compile and once to the link: gcc refuses it twice. The
# library's libc.a (LIBC_A, one of EP's BUILD_BYPRODUCTS) is named on the
# link line as well, so that a program is linked again when it changes.
# Never an executable stack, whatever an object file asks for. No RELRO:
# only a dynamic linker applies it, so in a static program it protects
# nothing, and on MIPS it costs a 64 KiB page of padding.
function(exit13_libc)
	cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TARGET;ARCHIVE;SPECS" "COMPILE;LINK")
	if(NOT arg_NAME)
		set(arg_NAME libc)
	endif()
	add_library(${arg_NAME} INTERFACE)
	add_dependencies(${arg_NAME} ${arg_TARGET})
	target_link_libraries(${arg_NAME} INTERFACE ${arg_ARCHIVE})
	target_compile_options(${arg_NAME} INTERFACE -specs=${arg_SPECS} ${arg_COMPILE})
	target_link_options(${arg_NAME} INTERFACE -specs=${arg_SPECS} ${arg_LINK}
		-static -Wl,-z,noexecstack -Wl,-z,norelro)
endfunction()
