# Writes a bundle's facts.json (cmake/bundle.cmake says what a bundle is)
# from IN, the facts that the tree's configure found, with the commit that
# SOURCE is at as this build finds it: configured once, a tree is built
# from many commits, and its bundle must name the one it was built from.
# The commit is HEAD's 40 hex digits; followed by "+changes" when a tracked
# file differs from HEAD's, for what no commit holds; null where SOURCE is
# no git checkout's top (a source archive, even one unpacked inside some
# other checkout). OUT is rewritten only when it changes, so that what
# stands on it is not made again for nothing.
#
#   cmake -DSOURCE=DIR -DIN=FILE -DOUT=FILE -P cmake/bundle-facts.cmake
cmake_minimum_required(VERSION 3.25)
set(commit null)
if(EXISTS ${SOURCE}/.git)
	find_program(EXIT13_GIT git NO_CACHE)
	if(NOT EXIT13_GIT)
		message(FATAL_ERROR "${SOURCE} is a git checkout, and its bundle names its commit, but git is not "
			"installed: apt-get install git")
	endif()
	execute_process(COMMAND ${EXIT13_GIT} -C ${SOURCE} rev-parse --show-toplevel
		OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
	file(REAL_PATH ${SOURCE} source)
	if(rc EQUAL 0 AND top STREQUAL source)
		execute_process(COMMAND ${EXIT13_GIT} -C ${SOURCE} rev-parse --verify -q HEAD
			OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
		if(NOT rc EQUAL 0 OR NOT head MATCHES "^[0-9a-f]+$")
			message(FATAL_ERROR "${SOURCE} is a git checkout with no commit, which its bundle must name: "
				"commit it (git -C ${SOURCE} commit)")
		endif()
		# The index refreshed first, so that a file only touched is no change.
		execute_process(COMMAND ${EXIT13_GIT} -C ${SOURCE} status --porcelain --untracked-files=no
			OUTPUT_VARIABLE changed RESULT_VARIABLE rc)
		if(NOT rc EQUAL 0)
			message(FATAL_ERROR "git status failed in ${SOURCE}: see git -C ${SOURCE} status")
		endif()
		if(changed STREQUAL "")
			set(commit "\"${head}\"")
		else()
			set(commit "\"${head}+changes\"")
		endif()
	endif()
endif()
file(READ ${IN} facts)
string(REPLACE "@commit@" "${commit}" facts "${facts}")
set(was "")
if(EXISTS ${OUT})
	file(READ ${OUT} was)
endif()
if(NOT was STREQUAL facts)
	file(WRITE ${OUT}.part "${facts}")
	file(RENAME ${OUT}.part ${OUT})
endif()
