# EXIT13_TIME_SCALE, for a slow host: a number from 0.001 to 1000, with at
# most three decimals (2, 1.5), that multiplies every fixed time limit; 1
# when it is unset or empty. Read from the environment at configure time,
# or from the variable of that name where a caller sets it (the enclosing
# project hands its own to the suite's tree). The launcher
# (launch/launch.cc) reads it likewise at run time.
#
#   include(cmake/time-scale.cmake)
#   exit13_time_scale(VAR SECONDS)      VAR: SECONDS scaled, rounded up
#
# Or in script mode, for a shell script, which prints SECONDS scaled:
#
#   cmake -DSECONDS=N -P cmake/time-scale.cmake
#
# A value it cannot read stops the configure (or the script) and says what
# it must be. The scale is taken in thousandths, so that every step is whole
# numbers and the launcher rounds exactly as this does.

if(NOT DEFINED EXIT13_TIME_SCALE)
	set(EXIT13_TIME_SCALE "$ENV{EXIT13_TIME_SCALE}")
endif()
if(EXIT13_TIME_SCALE STREQUAL "")
	set(EXIT13_TIME_SCALE 1)
endif()
unset(_exit13_scale_milli)
# Leading zeros, then at most four digits: nothing above 1000 can overflow.
if(EXIT13_TIME_SCALE MATCHES "^0*([0-9]?[0-9]?[0-9]?[0-9])(\\.([0-9][0-9]?[0-9]?))?$")
	string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 thousandths)
	math(EXPR _exit13_scale_milli "${CMAKE_MATCH_1}${thousandths}")
endif()
if(NOT DEFINED _exit13_scale_milli OR _exit13_scale_milli EQUAL 0 OR _exit13_scale_milli GREATER 1000000)
	message(FATAL_ERROR "EXIT13_TIME_SCALE is '${EXIT13_TIME_SCALE}': it must be a number from 0.001 to 1000 "
		"with at most three decimals, such as 2 or 1.5. Set it so (export EXIT13_TIME_SCALE=2), "
		"or unset it for 1 (unset EXIT13_TIME_SCALE).")
endif()

function(exit13_time_scale var seconds)
	math(EXPR scaled "(${seconds} * ${_exit13_scale_milli} + 999) / 1000")
	set(${var} ${scaled} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
	if(NOT SECONDS MATCHES "^[0-9]+$")
		message(FATAL_ERROR "usage: cmake -DSECONDS=N -P ${CMAKE_CURRENT_LIST_FILE}")
	endif()
	exit13_time_scale(scaled ${SECONDS})
	execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${scaled})
endif()
