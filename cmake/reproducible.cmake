# Builds exit13 again, the C library from its source package included, from
# two copies of the sources in two other folders, with the same settings, and
# fails unless all three executables are the same bytes. Run with cmake -P by the test "Reproducible".
#   SOURCE_DIR, WORK_DIR, REFERENCE: this tree's sources, a scratch folder,
#   the executable built here; TOOLCHAIN (relative to SOURCE_DIR, may be
#   empty), BUILD_TYPE, GENERATOR: this tree's settings.

file(REMOVE_RECURSE ${WORK_DIR})
file(SHA256 ${REFERENCE} reference)
foreach(tree one another-longer-folder)
	set(src ${WORK_DIR}/${tree}/src)
	file(MAKE_DIRECTORY ${src})
	file(COPY ${SOURCE_DIR}/01 ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/cmake ${SOURCE_DIR}/launch ${SOURCE_DIR}/test ${SOURCE_DIR}/bench
		DESTINATION ${src})
	set(toolchain)
	if(TOOLCHAIN)
		set(toolchain --toolchain ${src}/${TOOLCHAIN})
	endif()
	execute_process(
		COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK_DIR}/${tree}/build -G ${GENERATOR} ${toolchain}
			-DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DBUILD_TESTING=OFF
		COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
	execute_process(
		COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/${tree}/build --target exit13
		COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
	file(SHA256 ${WORK_DIR}/${tree}/build/exit13 sum)
	if(NOT sum STREQUAL reference)
		message(FATAL_ERROR "${WORK_DIR}/${tree}/build/exit13 differs from ${REFERENCE}")
	endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "three builds from three folders, one executable: sha256 ${reference}")
