# packaging/control's fields, read here alone: cpack -G DEB's package
# (cmake/cpack.cmake) and, through cmake/facts.cmake, the release's
# packages (the manifest that tools/release writes) take them from here.
#   EXIT13_CONTROL_Maintainer, _Section, _Priority   the fields
#   EXIT13_CONTROL_SUMMARY       the description's first line
#   EXIT13_CONTROL_DESCRIPTION   the lines that follow it, each without the
#                                space that starts it (" ." is "."), a list
# A change to packaging/control configures the including project again.
get_filename_component(exit13_control_file ${CMAKE_CURRENT_LIST_DIR}/../packaging/control ABSOLUTE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exit13_control_file})
file(READ ${exit13_control_file} exit13_control)
foreach(exit13_field Maintainer Section Priority)
	if(NOT exit13_control MATCHES "(^|\n)${exit13_field}: ([^\n]+)")
		message(FATAL_ERROR "packaging/control has no ${exit13_field} field")
	endif()
	set(EXIT13_CONTROL_${exit13_field} "${CMAKE_MATCH_2}")
endforeach()
if(NOT exit13_control MATCHES "(^|\n)Description: ([^\n]+)\n(( [^\n]*\n)+)")
	message(FATAL_ERROR "packaging/control has no Description field with a summary and lines that follow it")
endif()
set(EXIT13_CONTROL_SUMMARY "${CMAKE_MATCH_2}")
# A list of the lines: a ; of the text kept as itself.
string(REPLACE ";" "\\;" exit13_lines "${CMAKE_MATCH_3}")
string(REGEX REPLACE "(^|\n) " "\\1" exit13_lines "${exit13_lines}")
string(REGEX REPLACE "\n$" "" exit13_lines "${exit13_lines}")
string(REPLACE "\n" ";" EXIT13_CONTROL_DESCRIPTION "${exit13_lines}")
