# Prints what a platform's toolchain file says of it, without looking for
# its tools, a line a fact, NAME=VALUE (lists joined by spaces), for scripts
# (tools/setup); with no TOOLCHAIN, the facts that hold on every platform.
#   cmake [-DTOOLCHAIN=cmake/toolchains/mips.cmake] -P cmake/facts.cmake
include(${CMAKE_CURRENT_LIST_DIR}/musl-version.cmake)
set(facts EXIT13_MUSL_VERSION)
if(TOOLCHAIN)
	set(EXIT13_FACTS_ONLY ON)
	include(${TOOLCHAIN})
	list(APPEND facts EXIT13_TRIPLET EXIT13_PACKAGES EXIT13_QEMU EXIT13_DEBIAN_ARCH EXIT13_LIBC)
endif()
foreach(fact IN LISTS facts)
	string(JOIN " " value ${${fact}})
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${fact}=${value}")
endforeach()
