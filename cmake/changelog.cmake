# The version and the date of packaging/changelog's latest entry, which every
# project of the repository reads here (the program's, and its image's and
# release's tests), read by dpkg-parsechangelog:
#   EXIT13_VERSION   the version
#   EXIT13_EPOCH     the entry's date, in seconds since the epoch: every time
#                    stamp that the build and its packages carry
#   EXIT13_DATE      the same day, YYYY-MM-DD in UTC
# A change to the changelog configures the including project again.
get_filename_component(exit13_changelog ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog ABSOLUTE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exit13_changelog})
find_program(EXIT13_DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT EXIT13_DPKG_PARSECHANGELOG)
	message(FATAL_ERROR "Reading packaging/changelog needs dpkg-parsechangelog. "
		"Install it with: apt-get install dpkg-dev")
endif()
foreach(exit13_field Version Timestamp)
	execute_process(COMMAND ${EXIT13_DPKG_PARSECHANGELOG} -l ${exit13_changelog} -S ${exit13_field}
		OUTPUT_VARIABLE exit13_${exit13_field} ERROR_VARIABLE exit13_error RESULT_VARIABLE exit13_rc
		OUTPUT_STRIP_TRAILING_WHITESPACE)
	if(NOT exit13_rc EQUAL 0)
		message(FATAL_ERROR "dpkg-parsechangelog cannot read packaging/changelog: ${exit13_error}")
	endif()
endforeach()
set(EXIT13_VERSION ${exit13_Version})
if(NOT EXIT13_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
	message(FATAL_ERROR "packaging/changelog's latest entry's version is not MAJOR.MINOR.PATCH: ${EXIT13_VERSION}")
endif()
# dpkg-parsechangelog gives no seconds for a date that it cannot read, and
# says why.
set(EXIT13_EPOCH ${exit13_Timestamp})
if(NOT EXIT13_EPOCH MATCHES "^[0-9]+$")
	message(FATAL_ERROR "packaging/changelog's latest entry has no date that dpkg-parsechangelog reads: ${exit13_error}")
endif()
# string(TIMESTAMP) gives SOURCE_DATE_EPOCH's time where it is set.
set(exit13_saved "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${EXIT13_EPOCH})
string(TIMESTAMP EXIT13_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${exit13_saved}")
