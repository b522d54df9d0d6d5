# cpack -G DEB: a Debian package for this tree's platform. Its maintainer,
# section, priority and description are packaging/control's, which
# release/debs writes into the release's packages too.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/control)
file(READ ${PROJECT_SOURCE_DIR}/packaging/control control)
foreach(field Maintainer Section Priority)
	if(NOT control MATCHES "(^|\n)${field}: ([^\n]+)")
		message(FATAL_ERROR "packaging/control has no ${field} field")
	endif()
	set(control_${field} "${CMAKE_MATCH_2}")
endforeach()
if(NOT control MATCHES "(^|\n)Description: ([^\n]+)\n(( [^\n]*\n)+)")
	message(FATAL_ERROR "packaging/control has no Description field with a summary and lines that follow it")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_2}")
# The lines that follow, without the space that starts each.
string(REGEX REPLACE "(^|\n) " "\\1" description "${CMAKE_MATCH_3}")
string(STRIP "${description}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_NAME exit13)
set(CPACK_PACKAGE_CONTACT "${control_Maintainer}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION ${control_Section})
set(CPACK_DEBIAN_PACKAGE_PRIORITY ${control_Priority})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
	OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(EXIT13_DEBIAN_ARCH)
	set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${EXIT13_DEBIAN_ARCH})
endif()
include(CPack)

