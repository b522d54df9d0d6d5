# Prints a fact that only CMake works out, for tools/lib.sh, which alone
# runs it (a preset's facts are in cmake/presets.json):
#
#   cmake -DGET=FACT -P cmake/facts.cmake
#
# FACT is one of:
#   cache          the folder of the cache that builds share
#   musl-version   the version of Debian's source package musl that is built
# An unknown fact stops it, with status 1 and the reason.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/cache.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/musl-version.cmake)
if(GET STREQUAL "cache")
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${EXIT13_CACHE_DIR}")
elseif(GET STREQUAL "musl-version")
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${EXIT13_MUSL_VERSION}")
else()
	message(FATAL_ERROR "No fact ${GET}: see cmake/facts.cmake")
endif()
