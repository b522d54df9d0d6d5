# Builds exit13 again, the C library from its source package included, from
# a copy of the sources in another folder, whose paths are longer than this
# tree's, with the same settings, and fails unless both executables are the
# same bytes. Run with cmake -P by the test "Reproducible". The C library
# is built afresh, not taken from the cache (EXIT13_LIBC_CACHE OFF), in a
# temporary folder of a longer path too: the test shows that what the
# cache holds under a key, from whichever tree built it, is what its
# source makes.
#   SOURCE_DIR, WORK_DIR, REFERENCE: this tree's sources, a scratch folder,
#   the executable built here; TOOLCHAIN (relative to SOURCE_DIR, may be
#   empty), BUILD_TYPE, GENERATOR: this tree's settings.

file(REMOVE_RECURSE ${WORK_DIR})
set(src ${WORK_DIR}/another-longer-folder/src)
set(build ${WORK_DIR}/another-longer-folder/build)
file(MAKE_DIRECTORY ${src})
file(COPY ${SOURCE_DIR}/01 ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/exit13.1.in ${SOURCE_DIR}/cmake ${SOURCE_DIR}/launch
	${SOURCE_DIR}/test ${SOURCE_DIR}/bench ${SOURCE_DIR}/packaging DESTINATION ${src})
set(toolchain)
if(TOOLCHAIN)
	set(toolchain --toolchain ${src}/${TOOLCHAIN})
endif()
set(tmp ${WORK_DIR}/another-longer-folder/tmp)
file(MAKE_DIRECTORY ${tmp})
execute_process(
	COMMAND ${CMAKE_COMMAND} -S ${src} -B ${build} -G ${GENERATOR} ${toolchain}
		-DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DBUILD_TESTING=OFF -DEXIT13_LIBC_CACHE=OFF
	COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(
	COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${tmp} ${CMAKE_COMMAND} --build ${build} --target exit13
	COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE log)
if(NOT log MATCHES "(musl|uclibc-ng): built in")
	message(FATAL_ERROR "the rebuild in ${build} built no C library:\n${log}")
endif()
file(SHA256 ${REFERENCE} reference)
file(SHA256 ${build}/exit13 sum)
if(NOT sum STREQUAL reference)
	message(FATAL_ERROR "${build}/exit13 differs from ${REFERENCE}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "two builds from two folders, one executable: sha256 ${reference}")
