# What this tree hands over to the image and the release, build/PRESET/bundle/,
# which points at nothing outside it: a release can be made from the
# bundles alone, copied to another computer (tools/release --bundles DIR).
#   exit13              the executable
#   exit13.1.gz         its manual page
#   exit13-initramfs.cpio  an initramfs whose /init is the executable
#                       (cmake/initramfs.cmake)
#   facts.json          what the tree is: an object of strings, and no path,
#                       but for "commit", the source's git commit as the build
#                       found it: HEAD's 40 hex digits, followed by "+changes"
#                       when a tracked file differs from HEAD's, and null
#                       where the source is no git checkout (a source archive)
#   exit13.spdx.json    the executable's bill of materials, an SPDX 2.3
#                       document: exit13, the initramfs that contains it, the
#                       C library linked into it and the compiler that built
#                       it, each with its Debian source
#   libc.copyright      the copyright file of the C library's Debian source
#   libc-source.sha256  the C library's source files, as sha256sum -c reads
#                       them, each named as the provenance names it (musl's:
#                       musl/VERSION/FILE, from the cache; uClibc-ng's:
#                       uClibc-ng-VERSION.tar.xz, from /usr/src)
#   compilers           the Debian packages of the compiler and of the linker,
#                       "package version" a line (of one built from Debian's
#                       sources, the source packages binutils-source and
#                       gcc-12-source)
# dpkg is asked of the compiler and the linker when the tree is configured;
# the rest is written when it is built (cmake/write-bundle.cmake), when the
# executable is there to be hashed. facts.json's commit, too, is the
# build's: a commit made after the configure reaches it on the next build
# (cmake/bundle-facts.cmake, which rewrites it only when it changed).
# A machine's tree hands over nothing, and has no bundle: its exit13 is its
# platform's.
if(EXIT13_MACHINE)
	return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
exit13_platform(${EXIT13_PLATFORM})
# Whether release/debs makes its package of its own architecture.
set(native_package no)
if(${EXIT13_PLATFORM}.EXIT13_NATIVE_PACKAGE)
	set(native_package yes)
endif()
set(bundle ${PROJECT_BINARY_DIR}/bundle)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/facts.json.in CONTENT "{
  \"platform\": \"${EXIT13_PLATFORM}\",
  \"description\": \"${${EXIT13_PLATFORM}.EXIT13_DESCRIPTION}\",
  \"version\": \"${PROJECT_VERSION}\",
  \"epoch\": \"${EXIT13_EPOCH}\",
  \"debian_arch\": \"${EXIT13_DEBIAN_ARCH}\",
  \"variant_of\": \"${${EXIT13_PLATFORM}.EXIT13_VARIANT_OF}\",
  \"release\": \"${${EXIT13_PLATFORM}.EXIT13_RELEASE}\",
  \"native_package\": \"${native_package}\",
  \"rpm\": \"${${EXIT13_PLATFORM}.EXIT13_RPM_ARCH}\",
  \"oci\": \"${${EXIT13_PLATFORM}.EXIT13_OCI_PLATFORM}\",
  \"libc\": \"${EXIT13_LIBC}\",
  \"libc_name\": \"${EXIT13_LIBC_NAME}\",
  \"libc_version\": \"${EXIT13_LIBC_VERSION}\",
  \"libc_source\": \"${EXIT13_LIBC_SOURCE}\",
  \"libc_source_version\": \"${EXIT13_LIBC_SOURCE_VERSION}\",
  \"libc_licence\": \"${EXIT13_LIBC_LICENCE}\",
  \"commit\": @commit@
}
")

# exit13_owner(FILE OUT): the Debian package that holds FILE, after its
# links, and its version, architecture, source and source's version, as
# OUT_PACKAGE, OUT_VERSION, OUT_ARCH, OUT_SOURCE and OUT_SOURCE_VERSION.
function(exit13_owner file out)
	get_filename_component(real ${file} REALPATH)
	execute_process(COMMAND dpkg -S ${real} OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE rc)
	if(NOT rc EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)[^ ]*: ")
		message(FATAL_ERROR "${real} (${file}) is in no installed Debian package, which the bill of "
			"materials must name. Install the compiler from Debian: tools/setup --build ${EXIT13_PLATFORM}")
	endif()
	exit13_package(${CMAKE_MATCH_1} package "which holds ${real}")
	foreach(fact PACKAGE VERSION ARCH SOURCE SOURCE_VERSION)
		set(${out}_${fact} ${package_${fact}} PARENT_SCOPE)
	endforeach()
endfunction()
# exit13_package(PACKAGE OUT WHAT): the installed Debian package PACKAGE's
# name, version, architecture, source and source's version, as OUT_PACKAGE,
# OUT_VERSION, OUT_ARCH, OUT_SOURCE and OUT_SOURCE_VERSION; WHAT says why it
# is asked of, where dpkg does not know it.
function(exit13_package package out what)
	execute_process(COMMAND dpkg-query -W "-f=\${Version} \${Architecture} \${source:Package} \${source:Version}" ${package}
		OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
	if(NOT rc EQUAL 0 OR NOT fields MATCHES "^([^ ]+) ([^ ]+) ([^ ]+) ([^ ]+)$")
		message(FATAL_ERROR "dpkg-query does not know the package ${package}, ${what}: "
			"install it (again) with: apt-get install --reinstall ${package}")
	endif()
	set(${out}_PACKAGE ${package} PARENT_SCOPE)
	set(${out}_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)
	set(${out}_ARCH ${CMAKE_MATCH_2} PARENT_SCOPE)
	set(${out}_SOURCE ${CMAKE_MATCH_3} PARENT_SCOPE)
	set(${out}_SOURCE_VERSION ${CMAKE_MATCH_4} PARENT_SCOPE)
endfunction()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} --version OUTPUT_VARIABLE says)
string(REGEX REPLACE "\n.*" "" compiler_says "${says}")
if(EXIT13_COMPILER_PREFIX)
	# A compiler built from Debian's sources (cmake/compiler.cmake): no
	# package holds it; the bill of materials names the source packages it
	# was built from, GCC's as the compiler, and its key in the cache.
	set(compilers)
	foreach(package binutils-source gcc-12-source)
		exit13_package(${package} source "of which the compiler was built")
		string(APPEND compilers "${package} ${source_VERSION}\n")
		set(${package}_info "${source_SOURCE} ${source_SOURCE_VERSION} (${package} ${source_VERSION})")
		set(compiler_SOURCE ${source_SOURCE})
		set(compiler_SOURCE_VERSION ${source_SOURCE_VERSION})
	endforeach()
	get_filename_component(key ${EXIT13_COMPILER_PREFIX} DIRECTORY)
	get_filename_component(key ${key} DIRECTORY)
	get_filename_component(key ${key} NAME)
	set(compiler_PACKAGE ${compiler_SOURCE})
	set(compiler_VERSION ${compiler_SOURCE_VERSION})
	set(compiler_ARCH source)
	set(compiler_info "built by exit13's cmake/compiler/build.cmake from Debian source packages "
		"${gcc-12-source_info} and ${binutils-source_info}, for ${EXIT13_TRIPLET}, key ${key}")
	string(JOIN "" compiler_info ${compiler_info})
else()
	exit13_owner(${CMAKE_CXX_COMPILER} compiler)
	# The linker that the compiler runs, which it names by its path, or by a
	# name that is looked for on PATH.
	execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-prog-name=ld
		OUTPUT_VARIABLE linker OUTPUT_STRIP_TRAILING_WHITESPACE)
	if(NOT linker MATCHES "/")
		find_program(EXIT13_LINKER ${linker} NO_CACHE REQUIRED)
		set(linker ${EXIT13_LINKER})
	endif()
	exit13_owner(${linker} linker)
	set(compilers "${compiler_PACKAGE} ${compiler_VERSION}\n")
	if(NOT linker_PACKAGE STREQUAL compiler_PACKAGE)
		string(APPEND compilers "${linker_PACKAGE} ${linker_VERSION}\n")
	endif()
	set(compiler_info "Debian binary package ${compiler_PACKAGE} ${compiler_VERSION}, "
		"from source package ${compiler_SOURCE} ${compiler_SOURCE_VERSION}")
	string(JOIN "" compiler_info ${compiler_info})
endif()
file(GENERATE OUTPUT ${bundle}/compilers CONTENT "${compilers}")

# What cmake/write-bundle.cmake is told beside facts.json: where the files
# that it reads are, and the compiler's package.
set(inputs)
foreach(fact IN ITEMS libc_copyright=${EXIT13_LIBC_COPYRIGHT}
		libc_source_top=${EXIT13_LIBC_SOURCE_TOP} libc_source_path=${EXIT13_LIBC_SOURCE_PATH}
		compiler=${compiler_PACKAGE} compiler_version=${compiler_VERSION} compiler_arch=${compiler_ARCH}
		"compiler_says=${compiler_says}" "compiler_info=${compiler_info}")
	string(REGEX MATCH "^[^=]*" name "${fact}")
	string(REGEX REPLACE "^[^=]*=" "" value "${fact}")
	string(REPLACE "\\" "\\\\" value "${value}")
	string(REPLACE "\"" "\\\"" value "${value}")
	string(REPLACE "$" "\\$" value "${value}")
	string(APPEND inputs "set(${name} \"${value}\")\n")
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/bundle-inputs.cmake CONTENT "${inputs}")
add_custom_target(bundle ALL
	COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:exit13> ${PROJECT_BINARY_DIR}/exit13.1.gz
		${PROJECT_BINARY_DIR}/exit13-initramfs.cpio ${bundle}/
	COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DIN=${PROJECT_BINARY_DIR}/facts.json.in
		-DOUT=${bundle}/facts.json -P ${CMAKE_CURRENT_LIST_DIR}/bundle-facts.cmake
	COMMAND ${CMAKE_COMMAND} -DINPUTS=${PROJECT_BINARY_DIR}/bundle-inputs.cmake -DBUNDLE=${bundle}
		-P ${CMAKE_CURRENT_LIST_DIR}/write-bundle.cmake
	DEPENDS exit13 documents exit13-initramfs
	COMMENT "The bundle: ${bundle}")
