# The C++ run-time, for the platforms whose toolchain's own cannot
# run their guest's C++ programs (a toolchain file's EXIT13_GUEST_CXX_RUNTIME:
# sh4, whose glibc and libstdc++ Debian built with the compiler that drops
# loads from loops), or for uClibc-ng where the platform has it and its
# compiler no C library at all (nios2). libstdc++, libatomic and the
# unwinder, built from Debian's gcc-12-source for this tree's target,
# against the tree's C library and with the compiler's plugins, as that
# library is (cmake/cxx-runtime/build says how, of musl, which uClibc-ng
# takes the place of there), and kept in the cache outside the tree (see
# cmake/cache.cmake) under a key of everything that goes into them.
# Included after cmake/musl.cmake or cmake/uclibc-ng.cmake. Defines
#   cxx-runtime  the target that builds it, or takes it from the cache;
#   cxx          what a program links with, after `libc` (whose specs file
#                comes first), to be compiled and linked against it;
#   EXIT13_CXX_RUNTIME_ARGS  ExternalProject_Add's CMAKE_CACHE_ARGS with
#                which a project of its own (the guest's suite and timer)
#                builds its every C++ program against the C library and
#                it, and
#   EXIT13_CXX_RUNTIME_DEPENDS  the targets that such a project depends on.

# The C library it is built against: its build's prefix (include, lib),
# its specs file, the ExternalProject that builds it and the target that
# links it (EXIT13_CXX_LIBC, which a C++ program built against the run-time
# links with in place of libc). uClibc-ng's is only for a compiler with no
# C library of its own (EXIT13_NO_TOOLCHAIN_LIBC): elsewhere, the
# toolchain's glibc serves its guest; it is its second build, with threads,
# where the platform has one (EXIT13_UCLIBC_CXX_CONFIG, see
# cmake/uclibc-ng.cmake).
set(EXIT13_CXX_LIBC libc)
if(EXIT13_LIBC STREQUAL "musl")
	set(c_library ${PROJECT_BINARY_DIR}/musl/prefix)
	set(c_specs ${EXIT13_MUSL_SPECS})
	set(c_project musl)
elseif(EXIT13_LIBC STREQUAL "uclibc-ng" AND EXIT13_NO_TOOLCHAIN_LIBC AND EXIT13_UCLIBC_CXX_PREFIX)
	set(c_library ${EXIT13_UCLIBC_CXX_PREFIX})
	set(c_specs ${EXIT13_UCLIBC_CXX_SPECS})
	set(c_project uclibc-ng-cxx)
	set(EXIT13_CXX_LIBC cxx-libc)
elseif(EXIT13_LIBC STREQUAL "uclibc-ng" AND EXIT13_NO_TOOLCHAIN_LIBC)
	set(c_library ${PROJECT_BINARY_DIR}/uclibc-ng/prefix)
	set(c_specs ${EXIT13_UCLIBC_SPECS})
	set(c_project uclibc-ng)
else()
	message(FATAL_ERROR "${CMAKE_TOOLCHAIN_FILE}: EXIT13_GUEST_CXX_RUNTIME is built against musl, or against "
		"uClibc-ng where the compiler has no C library (EXIT13_NO_TOOLCHAIN_LIBC ON), not ${EXIT13_LIBC}")
endif()
get_filename_component(platform "${CMAKE_TOOLCHAIN_FILE}" NAME_WE)
set(setup "tools/setup ${platform}")
# Debian's gcc-12-source ships GCC's source as one tarball: its version is
# the package's.
file(GLOB tarball /usr/src/gcc-12/gcc-12.*.tar.xz)
execute_process(COMMAND dpkg-query -W -f=\${Version} gcc-12-source
	OUTPUT_VARIABLE version ERROR_QUIET RESULT_VARIABLE rc)
list(LENGTH tarball n)
if(NOT n EQUAL 1 OR NOT rc EQUAL 0 OR version STREQUAL "")
	message(FATAL_ERROR "GCC's source (/usr/src/gcc-12/gcc-12.*.tar.xz, from Debian's gcc-12-source), "
		"of which ${platform}'s C++ run-time for ${EXIT13_LIBC} is built, is missing. "
		"Install it with: ${setup}, or apt-get install gcc-12-source")
endif()
# libstdc++'s configure takes paths unquoted.
exit13_libc_paths(libstdc++ PATHS "${EXIT13_CACHE_DIR}")

# GNU's name of the target with musl, for its processor (the compiler's
# triplet names its default byte order): sh4-linux-gnu's is sh4-linux-musl,
# and big-endian 32-bit ARM's, on arm-linux-gnueabi, armeb-linux-musleabi.
# A compiler built from Debian's sources names its C library already
# (microblaze-linux-musl, nios2-linux-uclibc): its triplet is the name.
string(REGEX REPLACE "^[^-]*-(.*)-gnu([a-z0-9]*)$" "${CMAKE_SYSTEM_PROCESSOR}-\\1-musl\\2" host ${EXIT13_TRIPLET})
set(dir ${PROJECT_BINARY_DIR}/cxx-runtime)
set(prefix ${dir}/prefix)
# uClibc-ng's threads are in its libc.a, of which a static link takes a
# member only for a strong reference; libstdc++'s and the unwinder's to
# pthread_join and the rest are weak (GCC makes them so for a glibc older
# than 2.34, which uClibc-ng says it is), and would be left null:
# std::thread::join would call address 0. The run-time and every C++
# program built against it make them strong.
set(strong)
if(EXIT13_LIBC STREQUAL "uclibc-ng")
	set(strong -D_GLIBCXX_GTHREAD_USE_WEAK=0)
endif()
string(JOIN " " flags ${CMAKE_C_FLAGS} ${EXIT13_LIBC_CFLAGS} ${strong})
if(strong)
	string(APPEND flags " -DGTHREAD_USE_WEAK=0")
endif()
set(libraries ${prefix}/lib/libstdc++.a ${prefix}/lib/libsupc++.a ${prefix}/lib/libatomic.a ${prefix}/lib/libgcc_eh.a)
# Where the compiler's libgcc is of the other byte order
# (EXIT13_NO_TOOLCHAIN_LIBC), this one takes its place, in a group with the
# C library: ARM's division by zero calls raise. So it does beside
# uClibc-ng, whose compiler's libgcc, built without shared libraries, holds
# an unwinder of its own, built with no C library's headers, which would
# come first.
set(libgcc "libgcc.a%s ${prefix}/lib/libgcc_eh.a ${prefix}/lib/libatomic.a")
if(EXIT13_NO_TOOLCHAIN_LIBC)
	string(JOIN " " libgcc --start-group ${EXIT13_UCLIBC_SOFT_FP_ARCHIVE} ${prefix}/lib/libgcc.a
		${prefix}/lib/libgcc_eh.a ${prefix}/lib/libatomic.a -lc --end-group)
	list(APPEND libraries ${prefix}/lib/libgcc.a)
endif()
# What its build links links the libgcc built with it, and none of the
# compiler's start-up files (EXIT13_OWN_LIBGCC), where musl's libgcc is of
# the other byte order. uClibc-ng's compiler's libgcc and start-up files are
# its own processor's, and what uClibc-ng's specs file names, with its
# crt1.o (it has no Scrt1.o, built only with shared libraries): its build's
# links link those.
set(own_libgcc ${EXIT13_NO_TOOLCHAIN_LIBC})
if(EXIT13_LIBC STREQUAL "uclibc-ng")
	set(own_libgcc)
endif()
set(depends)
if(EXIT13_UCLIBC_SOFT_FP_ARCHIVE)
	set(depends soft-fp)
endif()
include(ExternalProject)
ExternalProject_Add(cxx-runtime
	PREFIX ${dir}
	DOWNLOAD_COMMAND ""
	CONFIGURE_COMMAND ""
	# Always run: it only hashes its inputs when the tree has the run-time.
	BUILD_COMMAND ${CMAKE_COMMAND} -E env "EXIT13_SETUP=${setup}" "EXIT13_OWN_LIBGCC=${own_libgcc}"
		${CMAKE_CURRENT_LIST_DIR}/cxx-runtime/build ${tarball} ${version} ${host} ${prefix}
		${EXIT13_CACHE_DIR}/cxx-runtime ${EXIT13_CROSS} ${EXIT13_JOBS} ${c_library} ${c_specs}
		"${flags}" ${EXIT13_GCC_PLUGIN_FILES}
	BUILD_ALWAYS ON
	INSTALL_COMMAND ""
	BUILD_BYPRODUCTS ${libraries}
	USES_TERMINAL_BUILD ON
	DEPENDS ${c_project} ${depends} gcc-plugins)

# The compiler driver's view of it: the unwinder and libatomic beside
# libgcc, and the table through which the unwinder finds the program's
# frames (PT_GNU_EH_FRAME), which gcc leaves out of a static link: it
# expects crtbeginT.o to register them, which musl's start-up does not use.
set(specs ${dir}/cxx.specs)
file(WRITE ${specs} "*libgcc:\n${libgcc}\n\n"
	"*link:\n+ --eh-frame-hdr\n\n")
# Its headers before musl's (musl's specs file leaves out the compiler's own
# C++ headers), and its libraries before the toolchain's on the link line.
# Each library is named as well, so that a program is linked again when it
# changes. The kernel's headers, which musl does not ship (the launcher's
# seccomp filter needs them), from a copy of their own: the folder they are
# in holds glibc's headers too.
exit13_kernel_headers(kernel_headers)
foreach(d linux asm asm-generic)
	file(COPY ${kernel_headers}/${d} DESTINATION ${dir}/kernel-headers)
endforeach()
set(includes ${strong} -isystem${prefix}/include/c++ -isystem${prefix}/include/c++/${host} -idirafter${dir}/kernel-headers)
set(link -specs=${specs} -L${prefix}/lib)
add_library(cxx INTERFACE)
add_dependencies(cxx cxx-runtime)
target_compile_options(cxx INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${includes}>)
target_link_options(cxx INTERFACE ${link})
target_link_libraries(cxx INTERFACE ${libraries})

# Where the compiler's libgcc is of the other byte order, musl and what is
# linked against it alone (exit13 too, of which it takes nothing) link this
# one: musl calls libgcc for wider arithmetic than the processor's (ARM's
# division, AArch64's 128-bit long double; ARM's unwind tables name its
# personality routines).
# Its specs file, after musl's own (which, EXIT13_MUSL_NO_LIBGCC, links no
# libgcc and none of the compiler's start-up files), names it where the
# driver puts libgcc, on either side of the C library.
# uClibc-ng's compiler's libgcc is its processor's: what is linked against
# it alone links that one. (The group above has uClibc-ng's soft-float
# functions first, where it has them: see cmake/uclibc-ng.cmake.)
if(EXIT13_NO_TOOLCHAIN_LIBC AND EXIT13_LIBC STREQUAL "musl")
	file(WRITE ${dir}/libgcc.specs "*libgcc:\n--start-group ${prefix}/lib/libgcc.a ${prefix}/lib/libgcc_eh.a -lc --end-group\n\n")
	target_link_options(libc INTERFACE -specs=${dir}/libgcc.specs)
	add_dependencies(libc cxx-runtime)
endif()

# A project of its own gets the same from a file that each of its top-level
# project() calls reads (CMAKE_PROJECT_INCLUDE), with its C library's
# options too (EXIT13_CXX_LIBC's).
get_target_property(libc_compile ${EXIT13_CXX_LIBC} INTERFACE_COMPILE_OPTIONS)
get_target_property(libc_link ${EXIT13_CXX_LIBC} INTERFACE_LINK_OPTIONS)
get_target_property(libc_libraries ${EXIT13_CXX_LIBC} INTERFACE_LINK_LIBRARIES)
set(include ${dir}/project.cmake)
file(WRITE ${include} "# Written by cmake/cxx-runtime.cmake: every C++ program of this project
# is built against ${EXIT13_LIBC} and the C++ run-time built for it, statically.
if(NOT PROJECT_IS_TOP_LEVEL)
	return()
endif()
add_compile_options(${libc_compile} \"$<$<COMPILE_LANGUAGE:CXX>:${includes}>\")
add_link_options(${libc_link} ${link})
link_libraries(${libraries} ${libc_libraries})
")
set(EXIT13_CXX_RUNTIME_ARGS -DCMAKE_PROJECT_INCLUDE:FILEPATH=${include})
set(EXIT13_CXX_RUNTIME_DEPENDS cxx-runtime ${c_project} ${depends} gcc-plugins)
