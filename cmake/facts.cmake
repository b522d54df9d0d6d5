# Prints a fact that only CMake works out, for tools/lib.sh, which alone
# runs it (a preset's facts are in cmake/presets.json):
#
#   cmake -DGET=FACT -P cmake/facts.cmake
#
# FACT is one of:
#   cache          the folder of the cache that builds share
#   musl-version   the version of Debian's source package musl that is built
#   version        packaging/changelog's latest version (cmake/changelog.cmake)
#   epoch          its date, in seconds since the epoch: the one date of
#                  every build and release of it, whatever SOURCE_DATE_EPOCH says
#   release        what a release reads of the checkout, as one JSON object:
#                  {"version", "epoch", "control": {"maintainer", "section",
#                  "priority", "summary", "description": [lines]}}, the last
#                  packaging/control's (cmake/control.cmake)
# An unknown fact stops it, with status 1 and the reason.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/cache.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/musl-version.cmake)
if(GET STREQUAL "cache")
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${EXIT13_CACHE_DIR}")
elseif(GET STREQUAL "musl-version")
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${EXIT13_MUSL_VERSION}")
elseif(GET MATCHES "^(version|epoch|release)$")
	include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
	if(GET STREQUAL "version")
		execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${EXIT13_VERSION}")
	elseif(GET STREQUAL "epoch")
		execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${EXIT13_EPOCH}")
	else()
		include(${CMAKE_CURRENT_LIST_DIR}/control.cmake)
		include(${CMAKE_CURRENT_LIST_DIR}/json.cmake)
		set(lines "[]")
		set(n 0)
		foreach(line IN LISTS EXIT13_CONTROL_DESCRIPTION)
			exit13_json_string(line "${line}")
			string(JSON lines SET "${lines}" ${n} "${line}")
			math(EXPR n "${n} + 1")
		endforeach()
		set(control "{}")
		foreach(field Maintainer Section Priority)
			string(TOLOWER ${field} name)
			exit13_json_string(value "${EXIT13_CONTROL_${field}}")
			string(JSON control SET "${control}" ${name} "${value}")
		endforeach()
		exit13_json_string(summary "${EXIT13_CONTROL_SUMMARY}")
		string(JSON control SET "${control}" summary "${summary}")
		string(JSON control SET "${control}" description "${lines}")
		set(release "{}")
		string(JSON release SET "${release}" version "\"${EXIT13_VERSION}\"")
		string(JSON release SET "${release}" epoch "${EXIT13_EPOCH}")
		string(JSON release SET "${release}" control "${control}")
		execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${release}")
	endif()
else()
	message(FATAL_ERROR "No fact ${GET}: see cmake/facts.cmake")
endif()
