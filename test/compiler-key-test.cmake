# Checks the key under which cmake/compiler/build.cmake keeps a compiler in
# the cache (cmake/compiler/key.cmake), without building one: the same
# inputs make the same key, wherever the record is, and each input changed
# (an option of binutils or of gcc, the C library, the builder's text)
# makes another.
#
#   cmake -DSOURCE_DIR=TOP -DWORK_DIR=WORK -P test/compiler-key-test.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/compiler/key.cmake)
set(record ${SOURCE_DIR}/cmake/compilers/microblaze-linux-musl.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${SOURCE_DIR}/cmake/compiler DESTINATION ${WORK_DIR}/same)
file(COPY ${SOURCE_DIR}/cmake/compiler DESTINATION ${WORK_DIR}/changed)
file(APPEND ${WORK_DIR}/changed/compiler/build.cmake "# changed\n")
file(READ ${record} text)
# Each case: its name, what is appended to a copy of the record, the
# builder's folder, and whether its key is the record's own (same) or not
# (other).
set(cases
	"a copy of the record elsewhere||${EXIT13_COMPILER_DIR}|same"
	"the builder's copy, unchanged||${WORK_DIR}/same/compiler|same"
	"a binutils option added|list(APPEND EXIT13_COMPILER_BINUTILS_OPTIONS --enable-gold)\n|${EXIT13_COMPILER_DIR}|other"
	"a gcc option added|list(APPEND EXIT13_COMPILER_GCC_OPTIONS --with-cpu=v9.0)\n|${EXIT13_COMPILER_DIR}|other"
	"another C library|set(EXIT13_COMPILER_LIBC glibc)\n|${EXIT13_COMPILER_DIR}|other"
	"the builder changed||${WORK_DIR}/changed/compiler|other")
exit13_compiler_key(${record} want)
exit13_compiler_key(${record} again)
if(NOT again STREQUAL want)
	message(FATAL_ERROR "the same record made two keys: ${want}, ${again}")
endif()
set(dir ${EXIT13_COMPILER_DIR})
set(n 0)
foreach(case IN LISTS cases)
	string(REPLACE "|" ";" case "${case}")
	list(GET case 0 name)
	list(GET case 1 body)
	list(GET case 2 EXIT13_COMPILER_DIR)
	list(GET case 3 expect)
	math(EXPR n "${n} + 1")
	file(WRITE ${WORK_DIR}/${n}/record.cmake "${text}${body}")
	exit13_compiler_key(${WORK_DIR}/${n}/record.cmake got)
	if(expect STREQUAL "same" AND NOT got STREQUAL want)
		message(FATAL_ERROR "${name}: key ${got}, not the record's ${want}")
	elseif(expect STREQUAL "other" AND got STREQUAL want)
		message(FATAL_ERROR "${name}: the record's own key ${want}")
	endif()
	message(STATUS "${name}: ${got}")
endforeach()
