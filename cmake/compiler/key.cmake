# The key of a compiler built from Debian's sources (see
# cmake/compiler/build.cmake), for a script (cmake -P) to include:
#
#   exit13_compiler_key(RECORD OUT)
#
# sets OUT to the SHA-256 of everything that goes into the compiler that
# RECORD (cmake/compilers/<triplet>.cmake) describes: the versions of
# Debian's binutils-source, gcc-12-source and linux-source-6.1, the
# record's text (its triplet, its options, its C library and its kernel's
# architecture), each patch applied to GCC, the
# host's compiler, and every file of this folder, the builder's own text.
# Not the record's path: a copy of it elsewhere is the same compiler. Stops,
# saying what installs it, where a source package is missing.

# The source packages, as Debian installs them, and the patches of Debian's
# own applied to GCC's source: of those Debian applies, the one that a
# build without the texinfo sources (which its -dfsg tarball leaves out)
# needs.
set(EXIT13_COMPILER_BINUTILS_TARBALL /usr/src/binutils/binutils-2.40.tar.xz)
set(EXIT13_COMPILER_GCC_TARBALL /usr/src/gcc-12/gcc-12.2.0-dfsg.tar.xz)
set(EXIT13_COMPILER_GCC_PATCHES /usr/src/gcc-12/patches/gcc-gfdl-build.diff)
# The kernel's headers, which the C library is built with, from Debian's
# kernel source, as the boards' kernels are.
set(EXIT13_COMPILER_LINUX_TARBALL /usr/src/linux-source-6.1.tar.xz)
set(EXIT13_COMPILER_DIR ${CMAKE_CURRENT_LIST_DIR})

function(exit13_compiler_key record out)
	if(NOT EXISTS "${record}")
		message(FATAL_ERROR "No compiler record ${record}: the records are cmake/compilers/<triplet>.cmake")
	endif()
	set(text "")
	foreach(package binutils-source gcc-12-source linux-source-6.1)
		execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
			OUTPUT_VARIABLE version ERROR_QUIET RESULT_VARIABLE rc)
		if(NOT rc EQUAL 0 OR version STREQUAL "")
			message(FATAL_ERROR "Debian's ${package}, of which the compiler is built, is not installed. "
				"Install it with: apt-get install ${package}")
		endif()
		string(APPEND text "${package} ${version}\n")
	endforeach()
	file(SHA256 "${record}" sum)
	string(APPEND text "record ${sum}\n")
	foreach(patch IN LISTS EXIT13_COMPILER_GCC_PATCHES)
		if(NOT EXISTS "${patch}")
			message(FATAL_ERROR "${patch}, Debian's patch of GCC's source, is missing. Install it with: apt-get install gcc-12-source")
		endif()
		file(SHA256 "${patch}" sum)
		string(APPEND text "patch ${sum}\n")
	endforeach()
	# The host's compiler builds the compiler's own programs.
	execute_process(COMMAND c++ --version OUTPUT_VARIABLE version ERROR_QUIET)
	string(APPEND text "host ${version}")
	file(GLOB files RELATIVE ${EXIT13_COMPILER_DIR} ${EXIT13_COMPILER_DIR}/*)
	list(SORT files)
	foreach(f IN LISTS files)
		file(SHA256 "${EXIT13_COMPILER_DIR}/${f}" sum)
		string(APPEND text "${f} ${sum}\n")
	endforeach()
	string(SHA256 key "${text}")
	set(${out} ${key} PARENT_SCOPE)
endfunction()
