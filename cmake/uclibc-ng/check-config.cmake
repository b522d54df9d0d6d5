# Stops uClibc-ng's build when its completed configuration, MADE, lacks a
# setting of the one it was given, GIVEN: one that its tools dropped or
# changed, as they do with an option that is unknown, misspelt or whose
# dependencies are not met.
#   cmake -DGIVEN=FILE -DMADE=FILE -P cmake/uclibc-ng/check-config.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${GIVEN} given)
file(STRINGS ${MADE} made)
set(lost)
# Where two lines set one option, the later holds, as in kconfig: a
# platform's own lines, which follow the shared ones, may change one of
# them (nios2's threads). The lines are read from the last, and an option
# already seen is passed over.
list(REVERSE given)
set(seen)
# An option that is not set holds where no line sets it: kconfig leaves
# out an option whose dependencies are not met.
foreach(line IN LISTS given)
	string(REGEX REPLACE "^(# )?([A-Za-z0-9_]+)(=.*| is not set)$" "\\2" option "${line}")
	if(NOT option STREQUAL line)
		if(option IN_LIST seen)
			continue()
		endif()
		list(APPEND seen ${option})
	endif()
	if(line MATCHES "^[A-Za-z0-9_]+=")
		list(FIND made "${line}" at)
		if(at EQUAL -1)
			list(APPEND lost "${line}")
		endif()
	elseif(line MATCHES "^# ([A-Za-z0-9_]+) is not set$")
		set(setting ${made})
		list(FILTER setting INCLUDE REGEX "^${CMAKE_MATCH_1}=")
		if(setting)
			list(APPEND lost "${line}")
		endif()
	endif()
endforeach()
if(lost)
	list(JOIN lost "\n  " lost)
	message(FATAL_ERROR "uClibc-ng's configuration does not hold what it was given:\n  ${lost}")
endif()
