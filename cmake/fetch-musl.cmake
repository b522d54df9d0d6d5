# Fetches Debian's source package musl VERSION into DIR, unless it is there:
# into a folder beside it first, then renamed, so that a tree that fetches
# at the same time, or a fetch cut short, leaves no part of it in DIR.
#   cmake -DVERSION=V -DDIR=D -P cmake/fetch-musl.cmake
if(EXISTS ${DIR}/musl_${VERSION}.dsc)
	return()
endif()
get_filename_component(parent ${DIR} DIRECTORY)
string(RANDOM LENGTH 8 tag)
set(part ${parent}/.part-${tag})
file(MAKE_DIRECTORY ${part})
execute_process(COMMAND apt-get source --download-only -qq --only-source musl=${VERSION}
	WORKING_DIRECTORY ${part} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${part}/musl_${VERSION}.dsc)
	file(REMOVE_RECURSE ${part})
	message(FATAL_ERROR "apt-get could not fetch Debian's source package musl ${VERSION}")
endif()
file(RENAME ${part} ${DIR} RESULT renamed)
if(NOT renamed STREQUAL "0")
	# Another fetch got there first.
	file(REMOVE_RECURSE ${part})
endif()
if(NOT EXISTS ${DIR}/musl_${VERSION}.dsc)
	message(FATAL_ERROR "${DIR} holds no musl_${VERSION}.dsc")
endif()
message(STATUS "musl ${VERSION}'s source package is in ${DIR}")
