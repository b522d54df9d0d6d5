# Installs a build tree into a scratch prefix and packs it with cpack -G DEB,
# twice, and fails unless: the layout is bin/exit13 and man1/exit13.1.gz, the
# manual page renders without a warning, the two packages are the same bytes
# (SOURCE_DATE_EPOCH: the environment's, else EPOCH, the changelog's date),
# the package's architecture is ARCH, and lintian finds no error or warning.
# Where NATIVE is OFF (an architecture that no Debian release has, which
# has no package of its own: its record's EXIT13_NATIVE_PACKAGE), the
# layout and the manual page alone. Run with cmake -P by the test "Package".
#   BUILD_DIR, WORK_DIR, ARCH, NATIVE, EPOCH

function(run)
	execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
	if(NOT rc EQUAL 0)
		list(JOIN ARGN " " command)
		message(FATAL_ERROR "${command} failed (${rc}):\n${out}${err}")
	endif()
	set(out "${out}" PARENT_SCOPE)
	set(err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
foreach(f bin/exit13 share/man/man1/exit13.1.gz share/doc/exit13/copyright)
	if(NOT EXISTS ${WORK_DIR}/prefix/${f})
		message(FATAL_ERROR "cmake --install laid out no ${f}")
	endif()
endforeach()
run(man --warnings -l ${WORK_DIR}/prefix/share/man/man1/exit13.1.gz)
string(STRIP "${err}" err)
if(NOT err STREQUAL "" OR NOT out MATCHES "EXIT STATUS")
	message(FATAL_ERROR "exit13(1) does not render cleanly:\n${err}")
endif()

if(NOT NATIVE)
	message(STATUS "laid out and rendered; no Debian release has ${ARCH}, which gets no package of its own")
	file(REMOVE_RECURSE ${WORK_DIR})
	return()
endif()

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
	set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
endif()
foreach(n 1 2)
	run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/deb${n})
	file(GLOB deb ${WORK_DIR}/deb${n}/*.deb)
	file(SHA256 ${deb} sum${n})
endforeach()
if(NOT sum1 STREQUAL sum2)
	message(FATAL_ERROR "two packages of one tree differ")
endif()
run(dpkg-deb --field ${deb} Architecture)
string(STRIP "${out}" arch)
if(NOT arch STREQUAL ARCH)
	message(FATAL_ERROR "package architecture ${arch}, expected ${ARCH}")
endif()
run(lintian --fail-on error,warning ${deb})
message(STATUS "${deb}: lintian clean${out}")
file(REMOVE_RECURSE ${WORK_DIR})
