# The tests of a tree: the suite (test/), built for the host and run on it
# against this tree's exit13 and its helpers, and the checks of the build
# itself. A machine's tree runs the suite inside its guest instead
# (machine/CMakeLists.txt).
# The suite runs on the host, whatever the target: it is built as a
# project of its own with the host's compiler, and its tests are part of
# this tree's CTest run.
include(ExternalProject)
# Every CTest limit is scaled for a slow host (EXIT13_TIME_SCALE).
include(${CMAKE_CURRENT_LIST_DIR}/time-scale.cmake)
# And the scripts' limits, through its script mode, round as the launcher
# does (test/suite.cc holds the launcher's table): each case is the scale,
# the seconds, then what they make, or "refused".
if(NOT CMAKE_CROSSCOMPILING)
	add_test(NAME TimeScale.ScriptsScaleAsTheLauncherDoes COMMAND ${PROJECT_SOURCE_DIR}/test/time-scale-test
		${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR}/cmake/time-scale.cmake
		"" 5 5  3 5 15  1.5 5 8  0.001 5 1  007.250 60 435  1000 1800 1800000
		abc 5 refused  0 5 refused  1. 5 refused  .5 5 refused  1.2345 5 refused  10000 5 refused  -1 5 refused)
endif()
# What the suite is told of the platform. It gets no build type, so it
# is built unoptimised, whatever this tree's is: it compiles in half the
# time, and nothing in it is timed.
set(EXIT13_SUITE_ARGS
	-DEXIT13_SYSCALLS:STRING=${EXIT13_SYSCALLS}
	-DEXIT13_ELF_CLASS:STRING=${EXIT13_ELF_CLASS}
	-DEXIT13_ELF_DATA:STRING=${EXIT13_ELF_DATA}
	-DEXIT13_ELF_MACHINE:STRING=${EXIT13_ELF_MACHINE}
	-DEXIT13_ELF_FLAGS_MASK:STRING=${EXIT13_ELF_FLAGS_MASK}
	-DEXIT13_ELF_FLAGS:STRING=${EXIT13_ELF_FLAGS})
# Built for exit13's platform, against its C library, for the suite to
# launch beside it: the probe reports what a launched process sees, the
# impostor ends with 13 only when it is started plainly. Unoptimised:
# nothing in them is timed, and what they see must not hang on an
# optimiser (sh4's drops loads from loops).
foreach(helper probe impostor)
	add_executable(${helper} test/${helper}.c)
	target_include_directories(${helper} PRIVATE launch)
	target_link_libraries(${helper} PRIVATE libc)
	target_compile_options(${helper} PRIVATE -Wall -Wextra -O0)
endforeach()
# A loop that counts to a null, compiled as the C library is (musl and
# uClibc-ng both build at -Os, and their builds' own flags follow), run with
# three arguments: where a compiler drops the loop's load (sh4's, but
# for its plugin), it returns the wrong count or never ends.
add_executable(loop test/loop.c)
target_link_libraries(loop PRIVATE libc)
target_compile_options(loop PRIVATE -Os ${EXIT13_LIBC_BUILD_CFLAGS})
add_test(NAME LoopKeepsItsLoad COMMAND loop a b c)
exit13_time_scale(timeout 10)
set_tests_properties(LoopKeepsItsLoad PROPERTIES TIMEOUT ${timeout})
# And what the C++ run-time that exit13 gets does around main, built
# and linked as exit13 is.
add_executable(runtime test/runtime.cc)
target_link_libraries(runtime PRIVATE libc)
target_compile_options(runtime PRIVATE -Wall -Wextra)
target_link_options(runtime PRIVATE -Wl,--gc-sections -Wl,-z,noseparate-code)
# As exit13 is, with nothing of the C++ library.
set_target_properties(runtime PROPERTIES LINKER_LANGUAGE C)
# And the C++ run-time built for the guest, where there is one: what the
# suite and the timer ask of it, run under the emulator. Built by a
# compiler that drops loads from loops (sh4's, but for its plugin), it
# dies before main.
if(TARGET cxx)
	add_executable(cxx-runtime-test test/cxx-runtime.cc)
	target_link_libraries(cxx-runtime-test PRIVATE ${EXIT13_CXX_LIBC} cxx)
	target_compile_options(cxx-runtime-test PRIVATE -Wall -Wextra)
	add_test(NAME CxxRunTimeWorks COMMAND cxx-runtime-test a b)
	exit13_time_scale(timeout 20)
	set_tests_properties(CxxRunTimeWorks PROPERTIES TIMEOUT ${timeout})
endif()
# What the suite launches, in the order it takes them on its command
# line (test/main.cc).
set(EXIT13_SUITE_PROGRAMS probe impostor runtime exit13)
# A machine's tree runs the suite inside the guest, and only there.
if(NOT EXIT13_MACHINE)
	set(programs)
	foreach(program IN LISTS EXIT13_SUITE_PROGRAMS)
		list(APPEND programs $<TARGET_FILE:${program}>)
	endforeach()
	ExternalProject_Add(suite
		SOURCE_DIR ${PROJECT_SOURCE_DIR}/test
		BINARY_DIR ${PROJECT_BINARY_DIR}/suite
		CMAKE_CACHE_ARGS ${EXIT13_SUITE_ARGS}
			-DEXIT13_PROGRAMS:STRING=${programs}
			-DEXIT13_EMULATORS:STRING=${EXIT13_EMULATORS}
			-DEXIT13_TIME_SCALE:STRING=${EXIT13_TIME_SCALE}
		INSTALL_COMMAND ""
		BUILD_ALWAYS ON
		DEPENDS ${EXIT13_SUITE_PROGRAMS})
	set_property(DIRECTORY APPEND PROPERTY
		TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/suite/CTestTestfile.cmake)
endif()

# The same sources built in other folders give the same bytes.
set(toolchain)
if(CMAKE_TOOLCHAIN_FILE)
	file(RELATIVE_PATH toolchain ${PROJECT_SOURCE_DIR} ${CMAKE_TOOLCHAIN_FILE})
endif()
add_test(NAME Reproducible COMMAND ${CMAKE_COMMAND}
	-DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${PROJECT_BINARY_DIR}/reproducible
	-DREFERENCE=$<TARGET_FILE:exit13> -DTOOLCHAIN=${toolchain}
	-DBUILD_TYPE=${CMAKE_BUILD_TYPE} -DGENERATOR=${CMAKE_GENERATOR}
	-P ${PROJECT_SOURCE_DIR}/cmake/reproducible.cmake)

# Everything that lists the platforms is what cmake/generate.cmake makes
# of their records: a check of the sources, made once, in the host's tree.
if(NOT CMAKE_CROSSCOMPILING)
	add_test(NAME Platforms COMMAND ${CMAKE_COMMAND} -DOUT=${PROJECT_BINARY_DIR}/generated -DCHECK=ON
		-P ${PROJECT_SOURCE_DIR}/cmake/generate.cmake)
	# And shellcheck -S warning finds nothing in any shell script of the
	# sources, each known by its first line.
	add_test(NAME Shellcheck COMMAND ${PROJECT_SOURCE_DIR}/test/shellcheck-test ${PROJECT_SOURCE_DIR})
	# And the bundle names the commit that each build is of, in a
	# checkout made for the test (cmake/bundle-facts.cmake).
	add_test(NAME BundleNamesItsCommit COMMAND ${PROJECT_SOURCE_DIR}/test/bundle-facts-test ${CMAKE_COMMAND}
		${PROJECT_SOURCE_DIR}/cmake/bundle-facts.cmake ${PROJECT_BINARY_DIR}/bundle-facts-test)
	# And the key of a compiler built from Debian's sources
	# (cmake/compiler/key.cmake) holds every input and nothing else: no
	# compiler is built.
	add_test(NAME CompilerKey COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
		-DWORK_DIR=${PROJECT_BINARY_DIR}/compiler-key-test -P ${PROJECT_SOURCE_DIR}/test/compiler-key-test.cmake)
	# And uClibc-ng's build stops when its configuration lost a line it
	# was given, the later of two for one option (cmake/uclibc-ng/check-config.cmake).
	add_test(NAME UclibcConfigCheck COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
		-DWORK_DIR=${PROJECT_BINARY_DIR}/uclibc-config-test -P ${PROJECT_SOURCE_DIR}/test/uclibc-config-test.cmake)
endif()

# Installs, packs and checks the package; installs alone where the record
# says that no Debian release has the architecture (lintian knows it not).
include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
exit13_platform(${EXIT13_PLATFORM})
add_test(NAME Package COMMAND ${CMAKE_COMMAND}
	-DBUILD_DIR=${PROJECT_BINARY_DIR} -DWORK_DIR=${PROJECT_BINARY_DIR}/package -DARCH=${EXIT13_DEBIAN_ARCH}
	-DNATIVE=${${EXIT13_PLATFORM}.EXIT13_NATIVE_PACKAGE} -DEPOCH=${EXIT13_EPOCH}
	-P ${PROJECT_SOURCE_DIR}/cmake/package.cmake)

