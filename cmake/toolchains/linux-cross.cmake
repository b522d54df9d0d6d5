# Shared by the cross toolchain files, one a platform, each of which is its
# platform's whole record: what is particular to it is there and nowhere
# else (cmake/generate.cmake makes the presets and every list of platforms
# from them). Each sets
#   EXIT13_DESCRIPTION   what the platform is, in a few words (its presets'
#                        display names, the table in docs/platforms.md)
#   CMAKE_SYSTEM_PROCESSOR
#   EXIT13_TRIPLET       the GNU triplet of Debian's cross compiler, or of
#                        one built from Debian's sources, whose record is
#                        cmake/compilers/TRIPLET.cmake (cmake/compiler.cmake)
#   EXIT13_QEMU          the user-mode emulators that run its code, a list:
#                        the first is the one CMake runs target code with
#                        (CMAKE_CROSSCOMPILING_EMULATOR); the suite and the
#                        benchmark run under each
#   EXIT13_DEBIAN_ARCH   its Debian architecture, and the file's name but for
#                        a variant of one: its package's architecture
#   EXIT13_BOARD         the board of its machine, a folder of machine/
#   EXIT13_SYSCALLS      the system calls exit13 makes there after execve, in
#                        order (the manual lists them; the trace test fails
#                        when it sees others, and the launch table's rows
#                        under a seccomp filter allow exactly these)
#   EXIT13_ELF_CLASS, EXIT13_ELF_DATA, EXIT13_ELF_MACHINE
#                        what its executable's ELF header must say (names
#                        from <elf.h>), and where the flags matter,
#                        EXIT13_ELF_FLAGS_MASK and EXIT13_ELF_FLAGS
# then includes this file. Where they apply, it also sets
#   EXIT13_OCI_PLATFORM  its name in OCI, linux/ARCH[/VARIANT]: it is in the
#                        container image
#   EXIT13_RPM_ARCH      its architecture's name in rpm (one of arch_canon's
#                        in /usr/lib/rpm/rpmrc, with a platform in
#                        /usr/lib/rpm/platform/): it has an rpm (release/rpms)
#   EXIT13_NATIVE_PACKAGE  OFF where no Debian release has its architecture
#                        (nothing could install a package of it): it has its
#                        side-by-side package, exit13-ARCH-cross, and its
#                        release file, but no exit13_VERSION_ARCH.deb
#   EXIT13_LINTIAN_OVERRIDES  lintian tags its package overrides, "TAG [PATH]"
#                        each, with the reason in a comment
#   EXIT13_ABI_FLAGS     the compiler options that select its ABI, for
#                        everything compiled and linked
#   EXIT13_PACKAGES      Debian packages it needs beyond the cross compiler
#                        and qemu-user-static
#   EXIT13_LIBC          uclibc-ng, with EXIT13_UCLIBC_ARCH, where musl has no
#                        port (see cmake/uclibc-ng.cmake); else none, and
#                        it is musl (cmake/records.cmake says so)
#   EXIT13_GCC_PLUGINS   plugins its compiler needs (see cmake/gcc-plugins.cmake),
#                        for the C library, what is built against it and the
#                        kernel of a board that this compiler builds
#   EXIT13_LIBC_CFLAGS, EXIT13_LIBC_BUILD_CFLAGS  flags for everything built
#                        against the C library, and for its own build alone
#   EXIT13_MUSL_NO_LIBGCC  see cmake/musl.cmake
#   EXIT13_UCLIBC_CONFIG lines of uClibc-ng's configuration of its own, on
#                        top of cmake/uclibc-ng/config (each must hold)
#   EXIT13_UCLIBC_CXX_CONFIG  lines more for a second build of uClibc-ng,
#                        which the C++ run-time alone is built against (see
#                        cmake/uclibc-ng.cmake)
#   EXIT13_UCLIBC_NO_LIBGCC  see cmake/uclibc-ng.cmake
#   EXIT13_UCLIBC_SOFT_FP  the folder of GCC's libgcc/config for its processor,
#                        where its libgcc leaves the soft-float functions to
#                        the C library (see cmake/uclibc-ng.cmake)
#   EXIT13_GUEST_SUITE_FLAGS  compile options for the suite built for its guest
#   EXIT13_GUEST_CXX_RUNTIME  ON where no program linked against the
#                        toolchain's own C library starts in its machine's
#                        guest (the benchmark starts none of them there, and
#                        says why): the guest's suite and timer are linked against
#                        musl and a C++ run-time built for it from Debian's
#                        gcc-12-source (see cmake/cxx-runtime.cmake), which
#                        EXIT13_PACKAGES then names
#   EXIT13_NO_TOOLCHAIN_LIBC  ON where the cross toolchain has no C library
#                        for the platform at all (Debian's is the other
#                        byte order's): CMake's checks then compile without
#                        linking, the benchmark has no contenders built
#                        against it, and EXIT13_GUEST_CXX_RUNTIME must be ON
#   EXIT13_VARIANT_OF    another platform, whose Debian architecture it shares:
#                        it is a local variant of that one (another board, say),
#                        released as exit13-linux-NAME alone, with no package,
#                        rpm or place in the image. Two platforms that are
#                        not are refused when they share a Debian
#                        architecture, an rpm name or an OCI name
#   EXIT13_INIT_BOARD    in a record of cmake/hosts/ alone, which has no
#                        machine: the board whose kernel runs its programs,
#                        whose machines then boot its initramfs too
#                        (machine/CMakeLists.txt)
# and CMake's own CMAKE_EXE_LINKER_FLAGS_INIT where it needs it.

set(CMAKE_SYSTEM_NAME Linux)
# Read for its facts alone (cmake/records.cmake): nothing to look for.
if(EXIT13_FACTS_ONLY)
	return()
endif()

# Debian's cross compiler, or one built from Debian's sources where the
# triplet names a record of cmake/compilers/ (see cmake/compiler.cmake):
# EXIT13_COMPILER_PREFIX is then its tools' prefix, a path.
include(${CMAKE_CURRENT_LIST_DIR}/../compiler.cmake)
exit13_built_compiler(${EXIT13_TRIPLET} EXIT13_COMPILER_PREFIX)
if(EXIT13_COMPILER_PREFIX)
	set(EXIT13_CXX ${EXIT13_COMPILER_PREFIX}g++)
	set(EXIT13_CC ${EXIT13_COMPILER_PREFIX}gcc)
else()
	find_program(EXIT13_CXX ${EXIT13_TRIPLET}-g++)
	find_program(EXIT13_CC ${EXIT13_TRIPLET}-gcc)
	if(NOT EXIT13_CXX OR NOT EXIT13_CC)
		message(FATAL_ERROR "The cross compiler ${EXIT13_TRIPLET}-g++ is missing. "
			"Install it with: apt-get install g++-${EXIT13_TRIPLET}")
	endif()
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
# With no C library of the toolchain's to link a test program against,
# CMake's checks of the compilers compile and archive instead; everything
# this project links names its C library itself.
if(EXIT13_NO_TOOLCHAIN_LIBC)
	if(NOT EXIT13_GUEST_CXX_RUNTIME)
		message(FATAL_ERROR "${CMAKE_TOOLCHAIN_FILE} sets EXIT13_NO_TOOLCHAIN_LIBC: its guest's C++ programs "
			"can only be linked against musl, so it must set EXIT13_GUEST_CXX_RUNTIME ON too")
	endif()
	set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
	# The threads are in musl's C library. CMake's check for that (the
	# guest's suite asks for threads) compiles against the toolchain's
	# headers, whose glibc has none for this byte order, and when it fails
	# names a library, -lpthreads, that a check that only compiles cannot
	# tell is missing.
	set(CMAKE_HAVE_LIBC_PTHREAD 1)
endif()
# CMake passes a language's flags to the link as well.
string(JOIN " " flags ${EXIT13_ABI_FLAGS})
foreach(lang C CXX ASM)
	set(CMAKE_${lang}_FLAGS_INIT "${flags}")
endforeach()

# No binfmt_misc is assumed: every run of the target's code goes through
# an emulator, named explicitly. EXIT13_EMULATORS holds them all, in the
# record's order.
set(EXIT13_EMULATORS)
foreach(qemu IN LISTS EXIT13_QEMU)
	find_program(EXIT13_EMULATOR_${qemu} ${qemu}-static)
	if(NOT EXIT13_EMULATOR_${qemu})
		message(FATAL_ERROR "The emulator ${qemu}-static is missing. "
			"Install it with: apt-get install qemu-user-static")
	endif()
	list(APPEND EXIT13_EMULATORS ${EXIT13_EMULATOR_${qemu}})
endforeach()
list(GET EXIT13_EMULATORS 0 CMAKE_CROSSCOMPILING_EMULATOR)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
