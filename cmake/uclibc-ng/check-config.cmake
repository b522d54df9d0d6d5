# Stops uClibc-ng's build when its completed configuration, MADE, lacks a
# setting of the one it was given, GIVEN: one that its tools dropped or
# changed, as they do with an option that is unknown, misspelt or whose
# dependencies are not met.
#   cmake -DGIVEN=FILE -DMADE=FILE -P cmake/uclibc-ng/check-config.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${GIVEN} given)
file(STRINGS ${MADE} made)
set(lost)
# An option that is not set holds where no line sets it: kconfig leaves
# out an option whose dependencies are not met.
foreach(line IN LISTS given)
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
