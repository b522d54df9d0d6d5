# A compiler that Debian does not ship, which this project builds from
# Debian's sources (cmake/compiler/build.cmake): a triplet that names a
# record of cmake/compilers/ is one of those, a platform's (EXIT13_TRIPLET)
# or a board's (BOARD_COMPILER) alike. For a toolchain file or a project to
# include:
#
#   exit13_built_compiler(TRIPLET OUT)
#
# sets OUT to the prefix of its tools, DIR/bin/TRIPLET-, building it first
# where the cache holds none of its key (the build shows its stages, and
# says how long it took), or to nothing where TRIPLET is Debian's.
# EXIT13_COMPILER_RECORDS is the records' folder, and
# EXIT13_COMPILER_PACKAGES the Debian packages that such a build needs: the
# sources (the kernel's for its headers), and the libraries that gcc's own
# programs are linked with.
set(EXIT13_COMPILER_RECORDS ${CMAKE_CURRENT_LIST_DIR}/compilers)
set(EXIT13_COMPILER_PACKAGES binutils-source gcc-12-source linux-source-6.1 libgmp-dev libmpfr-dev libmpc-dev)

function(exit13_built_compiler triplet out)
	set(record ${EXIT13_COMPILER_RECORDS}/${triplet}.cmake)
	set(${out} "" PARENT_SCOPE)
	if(NOT EXISTS ${record})
		return()
	endif()
	include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cache.cmake)
	include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compiler/key.cmake)
	exit13_compiler_key(${record} key)
	set(entry ${EXIT13_CACHE_DIR}/compiler/${key})
	if(EXISTS ${entry}/stamp)
		message(STATUS "compiler: ${triplet} taken from the cache, ${entry}")
	else()
		execute_process(COMMAND ${CMAKE_COMMAND} -DRECORD=${record}
			-P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compiler/build.cmake
			RESULT_VARIABLE rc)
		if(NOT rc EQUAL 0 OR NOT EXISTS ${entry}/stamp)
			message(FATAL_ERROR "The compiler ${triplet} could not be built (see above). "
				"Build it alone with: cmake -DRECORD=cmake/compilers/${triplet}.cmake -P cmake/compiler/build.cmake")
		endif()
	endif()
	set(${out} ${entry}/bin/${triplet}- PARENT_SCOPE)
endfunction()
