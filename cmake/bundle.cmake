# What this tree hands over to the image and the release, build/PRESET/bundle/,
# which points at nothing outside it: a release can be made from the
# bundles alone, copied to another computer (tools/release --bundles DIR).
#   exit13         the executable
#   exit13.1.gz    its manual page
#   facts.json     what the tree is: an object of strings, and no path
# A machine's tree hands over nothing: its exit13 is its platform's.
include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
exit13_platform(${EXIT13_PLATFORM})
set(libc musl)
if(EXIT13_LIBC)
	set(libc ${EXIT13_LIBC})
endif()
set(bundle ${PROJECT_BINARY_DIR}/bundle)
file(GENERATE OUTPUT ${bundle}/facts.json CONTENT "{
  \"platform\": \"${EXIT13_PLATFORM}\",
  \"description\": \"${${EXIT13_PLATFORM}.EXIT13_DESCRIPTION}\",
  \"version\": \"${PROJECT_VERSION}\",
  \"epoch\": \"${EXIT13_EPOCH}\",
  \"debian_arch\": \"${EXIT13_DEBIAN_ARCH}\",
  \"variant_of\": \"${${EXIT13_PLATFORM}.EXIT13_VARIANT_OF}\",
  \"release\": \"${${EXIT13_PLATFORM}.EXIT13_RELEASE}\",
  \"rpm\": \"${${EXIT13_PLATFORM}.EXIT13_RPM_ARCH}\",
  \"oci\": \"${${EXIT13_PLATFORM}.EXIT13_OCI_PLATFORM}\",
  \"libc\": \"${libc}\",
  \"libc_name\": \"${EXIT13_LIBC_NAME}\",
  \"libc_version\": \"${EXIT13_LIBC_VERSION}\",
  \"libc_source\": \"${EXIT13_LIBC_SOURCE}\",
  \"libc_source_version\": \"${EXIT13_LIBC_SOURCE_VERSION}\",
  \"libc_licence\": \"${EXIT13_LIBC_LICENCE}\"
}
")
if(NOT EXIT13_MACHINE)
	add_custom_target(bundle ALL
		COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:exit13> ${PROJECT_BINARY_DIR}/exit13.1.gz ${bundle}/
		DEPENDS exit13 documents
		COMMENT "The bundle: ${bundle}")
endif()
