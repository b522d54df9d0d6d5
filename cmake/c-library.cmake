# The C library that exit13 and the suite's helpers link against: the
# target `libc`.
# Linked against musl rather than the toolchain's C library, wherever musl
# has a port: its static start-up is a few hundred instructions and two or
# three system calls, it obeys no GLIBC_TUNABLES (i386's static glibc crashes
# on a long one), and its stack is not executable. Elsewhere (a toolchain
# file's EXIT13_LIBC uclibc-ng), uClibc-ng, which has the same virtues.
if(EXIT13_LIBC STREQUAL "uclibc-ng")
	include(${CMAKE_CURRENT_LIST_DIR}/uclibc-ng.cmake)
elseif(EXIT13_LIBC STREQUAL "musl")
	include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
else()
	message(FATAL_ERROR "${CMAKE_TOOLCHAIN_FILE}'s EXIT13_LIBC is \"${EXIT13_LIBC}\": exit13 is linked "
		"against musl (no EXIT13_LIBC) or uClibc-ng (uclibc-ng)")
endif()
# Where the toolchain's own C++ run-time cannot run on the platform's guest
# (EXIT13_GUEST_CXX_RUNTIME), one built against musl.
if(EXIT13_GUEST_CXX_RUNTIME)
	include(${CMAKE_CURRENT_LIST_DIR}/cxx-runtime.cmake)
endif()

