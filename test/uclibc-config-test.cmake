# Checks cmake/uclibc-ng/check-config.cmake, which stops uClibc-ng's build
# when its completed configuration lacks a line it was given: a line set
# or unset that holds passes, one that kconfig dropped or changed fails,
# and where two lines set one option (a platform's own after the shared
# ones), the later is the one that must hold.
#
#   cmake -DSOURCE_DIR=TOP -DWORK_DIR=WORK -P test/uclibc-config-test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
# Each case: its name, the lines given and the lines made (each line ended
# by ;), and whether the check passes (holds) or stops (lost).
set(cases
	"a line set and one unset, which hold|A=y,# B is not set|A=y,C=y|holds"
	"a line set that was dropped|A=y,C=y|C=y|lost"
	"a line unset that was set|# B is not set|B=y|lost"
	"a value changed|D=\"x\"|D=\"y\"|lost"
	"a later line unsets an earlier one, and holds|A=y,B=y,# A is not set|B=y|holds"
	"a later line unsets an earlier one, which still holds|A=y,# A is not set|A=y|lost"
	"a later line sets an earlier unset one, and holds|# A is not set,A=y|A=y|holds"
	"a later line sets an earlier unset one, which was dropped|# A is not set,A=y||lost")
set(failures)
set(n 0)
foreach(case IN LISTS cases)
	string(REPLACE "|" ";" fields "${case}")
	list(GET fields 0 name)
	list(GET fields 1 given)
	list(GET fields 2 made)
	list(GET fields 3 want)
	math(EXPR n "${n} + 1")
	foreach(file given made)
		string(REPLACE "," "\n" text "${${file}}")
		file(WRITE ${WORK_DIR}/${n}/${file} "${text}\n")
	endforeach()
	execute_process(COMMAND ${CMAKE_COMMAND} -DGIVEN=${WORK_DIR}/${n}/given -DMADE=${WORK_DIR}/${n}/made
		-P ${SOURCE_DIR}/cmake/uclibc-ng/check-config.cmake
		RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
	set(got holds)
	if(NOT rc EQUAL 0)
		set(got lost)
	endif()
	if(NOT got STREQUAL want)
		list(APPEND failures "${name}: the check says ${got}, where it should say ${want}")
	endif()
endforeach()
if(failures)
	list(JOIN failures "\n  " failures)
	message(FATAL_ERROR "cmake/uclibc-ng/check-config.cmake:\n  ${failures}")
endif()
