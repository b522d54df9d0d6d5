# Builds a cross compiler from Debian's sources, or takes it from the cache,
# where a build of the same key left it:
#
#   cmake -DRECORD=cmake/compilers/<triplet>.cmake [-DJOBS=N] -P cmake/compiler/build.cmake
#
# binutils (binutils-source), then gcc and g++ with libgcc (gcc-12-source)
# for the record's triplet, with its options, and the kernel's headers
# (linux-source-6.1) for its architecture, built without a C library: none
# of its headers, no shared libgcc, no threads (libgcc's inhibit_libc), which is
# all a program that brings its own start-up (-nostdlib) or a C library
# built by it (musl's, later) needs. Into $EXIT13_CACHE/compiler/KEY (see
# cmake/cache.cmake), KEY as cmake/compiler/key.cmake makes it: its bin/
# holds TRIPLET-gcc, TRIPLET-g++, TRIPLET-as, TRIPLET-ld and the others.
# The entry is the compiler's own prefix, and its file `stamp`, written
# last, says it is whole: a build cut short leaves none, and the next call
# builds it again. JOBS is make's, every core unless told. Each stage's
# output is in a log of its own, in KEY.work beside the entry, which a
# failure names and the next build replaces.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cache.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/key.cmake)
if(NOT RECORD)
	message(FATAL_ERROR "Say which compiler to build: cmake -DRECORD=cmake/compilers/<triplet>.cmake -P cmake/compiler/build.cmake")
endif()
get_filename_component(RECORD "${RECORD}" ABSOLUTE)
exit13_compiler_key(${RECORD} key)
include(${RECORD})
set(triplet ${EXIT13_COMPILER_TRIPLET})
if(NOT JOBS)
	cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
endif()
set(cache ${EXIT13_CACHE_DIR}/compiler)
set(entry ${cache}/${key})
if(EXISTS ${entry}/stamp)
	message(STATUS "compiler: ${triplet} taken from the cache, ${entry}")
	return()
endif()
# Two calls that need the same compiler build it once: the second waits for
# the first, then finds it in the cache.
file(MAKE_DIRECTORY ${cache})
file(LOCK ${entry}.lock GUARD PROCESS RESULT_VARIABLE locked TIMEOUT 0)
if(NOT locked EQUAL 0)
	message(STATUS "compiler: another build of ${triplet} (key ${key}) is running: waiting for it")
	string(TIMESTAMP waited "%s")
	file(LOCK ${entry}.lock GUARD PROCESS)
	string(TIMESTAMP now "%s")
	math(EXPR waited "${now} - ${waited}")
	message(STATUS "compiler: waited ${waited} s")
	if(EXISTS ${entry}/stamp)
		message(STATUS "compiler: ${triplet} taken from the cache, ${entry}")
		return()
	endif()
endif()

if(NOT EXIT13_COMPILER_LINUX_ARCH)
	message(FATAL_ERROR "${RECORD} names no EXIT13_COMPILER_LINUX_ARCH, the kernel's name of its architecture")
endif()
foreach(tarball ${EXIT13_COMPILER_BINUTILS_TARBALL} ${EXIT13_COMPILER_GCC_TARBALL} ${EXIT13_COMPILER_LINUX_TARBALL})
	if(NOT EXISTS ${tarball})
		message(FATAL_ERROR "${tarball}, of which the compiler is built, is missing. "
			"Install it with: apt-get install binutils-source gcc-12-source linux-source-6.1")
	endif()
endforeach()
foreach(tool make tar xz patch strip c++)
	find_program(found ${tool} NO_CACHE)
	if(NOT found)
		message(FATAL_ERROR "${tool}, which builds the compiler, is missing. Install it with: apt-get install build-essential xz-utils patch")
	endif()
endforeach()

# Whatever a build cut short left, entry and all: moved aside first, since
# the make it ran may still be writing there for a moment as it dies.
set(work ${entry}.work)
string(RANDOM LENGTH 8 stale)
foreach(d ${entry} ${work})
	if(EXISTS ${d})
		file(RENAME ${d} ${d}.stale-${stale})
		execute_process(COMMAND rm -rf ${d}.stale-${stale})
	endif()
endforeach()
file(MAKE_DIRECTORY ${work})
string(TIMESTAMP start "%s")

# step(NAME COMMAND...): a stage of the build, run in the current folder
# (dir), with its output in WORK/NAME.log, which a failure names and ends
# with.
macro(step name)
	message(STATUS "compiler: ${name}")
	execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${dir}
		OUTPUT_FILE ${work}/${name}.log ERROR_FILE ${work}/${name}.log RESULT_VARIABLE rc)
	if(NOT rc EQUAL 0)
		execute_process(COMMAND tail -n 40 ${work}/${name}.log)
		message(FATAL_ERROR "compiler: ${name} failed (${rc}); its whole output is in ${work}/${name}.log. "
			"Run the same command again to build it afresh.")
	endif()
endmacro()

message(STATUS "compiler: building ${triplet} (key ${key}) from binutils-source and gcc-12-source, ${JOBS} jobs: about 140 seconds on 15 cores")
# The build's programs find the assembler and linker built first.
set(ENV{PATH} "${entry}/bin:$ENV{PATH}")
# Neither builds its manuals: MAKEINFO is never run. Their own programs
# are built without debugging information (their default is -g -O2), which
# is a quarter of gcc's build and is stripped at the install anyway.
set(host_flags CFLAGS=-O2 CXXFLAGS=-O2)
set(dir ${work})
step("unpacking binutils" tar -xJf ${EXIT13_COMPILER_BINUTILS_TARBALL})
file(GLOB binutils_src ${work}/binutils-*)
set(dir ${work}/binutils-build)
file(MAKE_DIRECTORY ${dir})
step("configuring binutils" ${binutils_src}/configure --target=${triplet} --prefix=${entry}
	--disable-nls --disable-werror --disable-gdb --disable-gdbserver --disable-sim --disable-gprofng
	--disable-readline --disable-libdecnumber --disable-multilib MAKEINFO=true ${host_flags}
	${EXIT13_COMPILER_BINUTILS_OPTIONS})
step("building binutils" make -j${JOBS} MAKEINFO=true)
step("installing binutils" make install-strip MAKEINFO=true)

# The kernel's headers, where the compiler looks for the target's own
# (TRIPLET/include): the C library's build and what is built against it
# take them from there.
set(dir ${work})
step("unpacking the kernel's source" tar -xJf ${EXIT13_COMPILER_LINUX_TARBALL})
file(GLOB linux_src ${work}/linux-source-*)
set(dir ${linux_src})
step("installing the kernel's headers" make ARCH=${EXIT13_COMPILER_LINUX_ARCH}
	INSTALL_HDR_PATH=${entry}/${triplet} headers_install)
file(REMOVE_RECURSE ${linux_src})

# GCC's -dfsg tarball, whole (its configure reads gcc/d's and
# gcc/testsuite/selftests' files too), with Debian's patch that makes its
# Makefile build s-tm-texi without the texinfo sources.
set(dir ${work})
step("unpacking gcc" tar -xJf ${EXIT13_COMPILER_GCC_TARBALL})
file(GLOB gcc_src ${work}/gcc-*)
set(dir ${gcc_src})
foreach(p IN LISTS EXIT13_COMPILER_GCC_PATCHES)
	get_filename_component(n ${p} NAME_WE)
	step("patching gcc with ${n}" patch -p2 -i ${p})
endforeach()
# The first stage of a cross compiler: C and C++, and libgcc alone, built
# with no C library's headers (--without-headers --with-newlib: libgcc
# is built with inhibit_libc), static only and without threads; none of
# the target's other libraries, which need a C library.
set(dir ${work}/gcc-build)
file(MAKE_DIRECTORY ${dir})
step("configuring gcc" ${gcc_src}/configure --target=${triplet} --prefix=${entry}
	--enable-languages=c,c++ --without-headers --with-newlib --disable-shared --disable-threads
	--disable-libatomic --disable-libgomp --disable-libquadmath --disable-libssp --disable-libsanitizer
	--disable-libvtv --disable-libstdcxx --disable-libitm --disable-libcc1 --disable-lto --disable-nls
	--disable-gcov --disable-multilib --disable-bootstrap --disable-werror MAKEINFO=true ${host_flags}
	${EXIT13_COMPILER_GCC_OPTIONS})
step("building gcc" make -j${JOBS} all-gcc MAKEINFO=true)
step("building libgcc" make -j${JOBS} all-target-libgcc MAKEINFO=true)
# Installing would make s-tm-texi again, which the patch leaves to the
# build: it is made already.
file(TOUCH ${dir}/gcc/s-tm-texi)
step("installing gcc" make install-strip-gcc install-target-libgcc MAKEINFO=true)

file(REMOVE_RECURSE ${work})
string(TIMESTAMP now "%s")
math(EXPR took "${now} - ${start}")
file(WRITE ${entry}/stamp "${key}\n")
message(STATUS "compiler: ${triplet} built in ${took} s, cached in ${entry}")
