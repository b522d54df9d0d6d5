# Prints one fact for scripts, from the records (cmake/records.cmake) and
# without looking for any tool; a list's items are joined by spaces.
#
#   cmake -DGET=FACT [-DPRESET=PRESET] -P cmake/facts.cmake
#
# Without PRESET, FACT is one of:
#   presets        every workflow preset: the host, the platforms, their machines
#   platforms      the host and the platforms
#   cache          the folder of the cache that builds share
#   musl-version   the version of Debian's source package musl that is built
# With PRESET (a platform, or a platform's machine, PLATFORM-machine):
#   packages       the Debian packages that building and testing it needs
#   libc           its C library: musl or uclibc-ng
#   a name from EXIT13_PLATFORM_FACTS or, for a machine, EXIT13_BOARD_FACTS
# An unknown preset or fact stops it, with status 1 and the reason.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cache.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/musl-version.cmake)

function(say)
	string(JOIN " " text ${ARGN})
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${text}")
endfunction()

exit13_platforms(platforms)
if(NOT PRESET)
	if(GET STREQUAL "presets")
		set(presets ${platforms})
		foreach(name IN LISTS platforms)
			if(NOT name STREQUAL "host")
				list(APPEND presets ${name}-machine)
			endif()
		endforeach()
		say(${presets})
	elseif(GET STREQUAL "platforms")
		say(${platforms})
	elseif(GET STREQUAL "cache")
		say(${EXIT13_CACHE_DIR})
	elseif(GET STREQUAL "musl-version")
		say(${EXIT13_MUSL_VERSION})
	else()
		message(FATAL_ERROR "No fact ${GET}: see cmake/facts.cmake")
	endif()
	return()
endif()

string(REGEX REPLACE "-machine$" "" name ${PRESET})
set(machine)
if(NOT name STREQUAL PRESET)
	set(machine yes)
endif()
if(NOT name IN_LIST platforms OR (machine AND name STREQUAL "host"))
	list(JOIN platforms " " list)
	message(FATAL_ERROR "No preset ${PRESET}: the platforms are ${list}, and each but host has a machine, PLATFORM-machine")
endif()
exit13_use(platform ${name})
if(machine)
	exit13_use(board ${EXIT13_BOARD})
endif()

if(GET STREQUAL "libc")
	if(EXIT13_LIBC)
		say(${EXIT13_LIBC})
	else()
		say(musl)
	endif()
elseif(GET STREQUAL "packages")
	set(packages)
	if(NOT name STREQUAL "host")
		list(APPEND packages g++-${EXIT13_TRIPLET} qemu-user-static ${EXIT13_PACKAGES})
	endif()
	if(machine)
		# Its kernel's source and build tools, what its board names (the
		# system emulator first), and the sources of the suite's test
		# framework, built for the guest. The board's compiler, where it is
		# not the build's, is the script's to find (it may be the host's).
		list(APPEND packages linux-source-6.1 flex bison bc googletest ${BOARD_PACKAGES})
		if(EXISTS ${EXIT13_RECORDS_DIR}/machine/${EXIT13_BOARD}/patches)
			list(APPEND packages patch)
		endif()
	endif()
	say(${packages})
elseif(GET IN_LIST EXIT13_PLATFORM_FACTS OR (machine AND GET IN_LIST EXIT13_BOARD_FACTS))
	say(${${GET}})
else()
	message(FATAL_ERROR "No fact ${GET} of ${PRESET}: see cmake/facts.cmake")
endif()
