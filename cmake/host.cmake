# The host's record: the computer that builds, with its own compiler, no
# emulator and no machine of its own (its preset, host, has no toolchain
# file). Its facts are those of the record of its Debian architecture,
# EXIT13_HOST_ARCH (else what dpkg --print-architecture says):
#   cmake/hosts/ARCH.cmake       an architecture that only the host builds
#                                (amd64): the host's tree is its release's
#   cmake/toolchains/ARCH.cmake  a platform's: the host is a local variant
#                                of it, releasing nothing (the platform's
#                                own preset does)
# A host whose architecture has neither stops CMake, and says so. Read by
# cmake/records.cmake, which sets EXIT13_RECORDS_DIR.
if(NOT EXIT13_HOST_ARCH)
	execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE EXIT13_HOST_ARCH
		OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE exit13_rc)
	if(NOT exit13_rc EQUAL 0 OR NOT EXIT13_HOST_ARCH)
		message(FATAL_ERROR "dpkg --print-architecture does not say this host's Debian architecture, "
			"which its record is named after. Install dpkg (apt-get install dpkg), or give it: -DEXIT13_HOST_ARCH=ARCH")
	endif()
endif()
if(EXISTS ${EXIT13_RECORDS_DIR}/cmake/hosts/${EXIT13_HOST_ARCH}.cmake)
	include(${EXIT13_RECORDS_DIR}/cmake/hosts/${EXIT13_HOST_ARCH}.cmake)
elseif(EXISTS ${EXIT13_RECORDS_DIR}/cmake/toolchains/${EXIT13_HOST_ARCH}.cmake)
	include(${EXIT13_RECORDS_DIR}/cmake/toolchains/${EXIT13_HOST_ARCH}.cmake)
	set(EXIT13_VARIANT_OF ${EXIT13_HOST_ARCH})
	# What the host's tree is not: a cross build, tested under an emulator,
	# on a board.
	foreach(exit13_fact EXIT13_BOARD EXIT13_PACKAGES EXIT13_GUEST_SUITE_FLAGS EXIT13_GUEST_CXX_RUNTIME)
		set(${exit13_fact})
	endforeach()
else()
	message(FATAL_ERROR "This host's Debian architecture, ${EXIT13_HOST_ARCH}, has no record: there is no "
		"cmake/hosts/${EXIT13_HOST_ARCH}.cmake and no cmake/toolchains/${EXIT13_HOST_ARCH}.cmake. "
		"Build on a host of an architecture that has one, or add its record (docs/platforms.md, \"Adding a platform\")")
endif()
