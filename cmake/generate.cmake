# Writes everything that lists the platforms or their boards, from their
# records (cmake/records.cmake): CMakePresets.json, cmake/presets.json (the
# table of every preset's facts that scripts read: the shell's through
# tools/lib.sh, the farm's master in Python), packaging/lintian-overrides
# and lintian-overrides-cross, the table in docs/platforms.md and the list
# of system calls in exit13.1.in. They are
# checked in, so that a clone works without this; after adding or changing
# a toolchain file or a board, run it again:
#
#   cmake -P cmake/generate.cmake
#
# With -DOUT=FOLDER it writes there instead, and with -DCHECK=ON as well it
# fails, naming them, when the checked-in files are not what it wrote (the
# Platforms test). A file whose contents would not change is left alone.
#
# The host's facts are those of its Debian architecture's record
# (cmake/host.cmake): what is checked in is an amd64 host's, the image's
# and CI's, wherever it is made. A host of another architecture is a local
# variant of that platform, and its tree says so of itself (facts.json).
cmake_minimum_required(VERSION 3.25)
set(EXIT13_HOST_ARCH amd64)
include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/json.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/compiler.cmake)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(NOT OUT)
	set(OUT ${top})
endif()
set(command "cmake -P cmake/generate.cmake")

exit13_platforms(platforms)
set(problems)
set(cross)
set(boards)
foreach(name IN LISTS platforms)
	exit13_platform(${name})
	if(exit13_error)
		list(APPEND problems "${exit13_error}")
		continue()
	endif()
	if(name STREQUAL "host")
		continue()
	endif()
	list(APPEND cross ${name})
	set(board ${${name}.EXIT13_BOARD})
	if(NOT board IN_LIST boards)
		exit13_board(${board})
		if(exit13_error)
			list(APPEND problems "cmake/toolchains/${name}.cmake: ${exit13_error}")
		endif()
		list(APPEND boards ${board})
	endif()
endforeach()
# A record's file, for what is said of it.
function(record_file var name)
	if(name STREQUAL "host")
		set(${var} "cmake/hosts/${EXIT13_HOST_ARCH}.cmake (the host's)" PARENT_SCOPE)
	else()
		set(${var} "cmake/toolchains/${name}.cmake" PARENT_SCOPE)
	endif()
endfunction()
set(what.arch "Debian architecture")
set(what.release "release file name")
set(what.rpm "rpm architecture (EXIT13_RPM_ARCH)")
set(what.oci "OCI platform (EXIT13_OCI_PLATFORM)")
# What each platform is released as (cmake/records.cmake): two platforms
# may share none of it, nor their Debian architecture, unless one is a
# local variant of the other (EXIT13_VARIANT_OF), whose names are its own.
foreach(name IN LISTS platforms)
	record_file(file ${name})
	set(of ${${name}.EXIT13_VARIANT_OF})
	if(of AND (NOT of IN_LIST cross OR of STREQUAL name))
		list(APPEND problems "${file} is a variant (EXIT13_VARIANT_OF) of ${of}, which is no other platform")
	elseif(of AND NOT ${of}.EXIT13_DEBIAN_ARCH STREQUAL ${name}.EXIT13_DEBIAN_ARCH)
		list(APPEND problems "${file} is a variant of ${of}, but its Debian architecture, ${${name}.EXIT13_DEBIAN_ARCH}, is not ${of}'s, ${${of}.EXIT13_DEBIAN_ARCH}")
	endif()
	set(names release:${${name}.EXIT13_RELEASE} rpm:${${name}.EXIT13_RPM_ARCH} oci:${${name}.EXIT13_OCI_PLATFORM})
	if(NOT of)
		list(APPEND names arch:${${name}.EXIT13_DEBIAN_ARCH})
	endif()
	set(shared)
	set(with)
	foreach(key IN LISTS names)
		if(key MATCHES "^([a-z]+):(.+)$")
			if(DEFINED owner.${key})
				set(with ${owner.${key}})
				list(APPEND shared "${what.${CMAKE_MATCH_1}} ${CMAKE_MATCH_2}")
			else()
				set(owner.${key} ${name})
			endif()
		endif()
	endforeach()
	if(shared)
		record_file(other ${with})
		list(JOIN shared ", " shared)
		list(APPEND problems "${file} and ${other} share their ${shared}. A platform needs names of its own, and a local variant of ${with} says so: set(EXIT13_VARIANT_OF ${with})")
	endif()
endforeach()
if(problems)
	list(JOIN problems "\n  " text)
	message(FATAL_ERROR "The records are wrong:\n  ${text}")
endif()

# Writes TEXT to the file PATH under OUT, unless it holds it already. With
# CHECK, it notes too whether the checked-in file differs.
function(put path text)
	set(file ${OUT}/${path})
	if(CHECK)
		file(WRITE ${file} "${text}")
		file(READ ${top}/${path} old)
		if(NOT old STREQUAL text)
			set_property(GLOBAL APPEND PROPERTY stale ${path})
		endif()
		return()
	endif()
	if(EXISTS ${file})
		file(READ ${file} old)
		if(old STREQUAL text)
			return()
		endif()
	endif()
	file(WRITE ${file} "${text}")
	message(STATUS "wrote ${path}")
endfunction()
# VALUE padded with spaces to WIDTH characters.
function(pad var value width)
	string(LENGTH "${value}" n)
	while(n LESS width)
		string(APPEND value " ")
		math(EXPR n "${n} + 1")
	endwhile()
	set(${var} "${value}" PARENT_SCOPE)
endfunction()

# The presets: the host's, and for each platform its own and its machine's.
set(machines)
foreach(name IN LISTS cross)
	list(APPEND machines ${name}-machine)
endforeach()
set(configure
	"    {\"name\": \"common\", \"hidden\": true, \"generator\": \"Ninja\", \"binaryDir\": \"\${sourceDir}/build/\${presetName}\", \"cacheVariables\": {\"CMAKE_BUILD_TYPE\": \"Release\"}}"
	"    {\"name\": \"host\", \"inherits\": \"common\", \"displayName\": \"The host, with its own compiler\"}"
	"    {\"name\": \"cross\", \"hidden\": true, \"inherits\": \"common\", \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/\${presetName}.cmake\"}")
# Each platform's emulators, by their executables' names.
foreach(name IN LISTS platforms)
	list(TRANSFORM ${name}.EXIT13_QEMU APPEND -static OUTPUT_VARIABLE ${name}.emulators)
endforeach()
foreach(name IN LISTS cross)
	list(JOIN ${name}.emulators " and " emulators)
	list(APPEND configure "    {\"name\": \"${name}\", \"inherits\": \"cross\", \"displayName\": \"${${name}.EXIT13_DESCRIPTION}, under ${emulators}\"}")
endforeach()
foreach(name IN LISTS cross)
	set(board ${${name}.EXIT13_BOARD})
	list(APPEND configure "    {\"name\": \"${name}-machine\", \"inherits\": \"${name}\", \"displayName\": \"${${name}.EXIT13_DESCRIPTION}, on its own Linux kernel: ${board.${board}.BOARD_DESCRIPTION} under ${board.${board}.BOARD_QEMU}\", \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/${name}.cmake\", \"cacheVariables\": {\"EXIT13_MACHINE\": \"ON\"}}")
endforeach()
set(build)
set(test "    {\"name\": \"common\", \"hidden\": true, \"output\": {\"outputOnFailure\": true}, \"execution\": {\"jobs\": 8}}")
set(workflow)
foreach(name IN LISTS platforms machines)
	list(APPEND build "    {\"name\": \"${name}\", \"configurePreset\": \"${name}\"}")
	if(name IN_LIST machines)
		list(APPEND test "    {\"name\": \"${name}\", \"inherits\": \"common\", \"configurePreset\": \"${name}\", \"filter\": {\"include\": {\"label\": \"machine\"}}}")
	else()
		list(APPEND test "    {\"name\": \"${name}\", \"inherits\": \"common\", \"configurePreset\": \"${name}\"}")
	endif()
	list(APPEND workflow "    {\"name\": \"${name}\", \"steps\": [{\"type\": \"configure\", \"name\": \"${name}\"}, {\"type\": \"build\", \"name\": \"${name}\"}, {\"type\": \"test\", \"name\": \"${name}\"}]}")
endforeach()
foreach(kind configure build test workflow)
	list(JOIN ${kind} ",\n" ${kind})
endforeach()
put(CMakePresets.json "{
  \"version\": 6,
  \"cmakeMinimumRequired\": {\"major\": 3, \"minor\": 25, \"patch\": 0},
  \"configurePresets\": [
${configure}
  ],
  \"buildPresets\": [
${build}
  ],
  \"testPresets\": [
${test}
  ],
  \"workflowPresets\": [
${workflow}
  ]
}
")

# The table of presets that scripts read, cmake/presets.json: what each
# needs to know of a preset, one preset a line. Its columns are described
# in the file itself (with no semicolon, which would split the list); a
# fact that a preset lacks is null, and a list is an array, empty or not.
set(columns preset machine platform debian_arch release rpm oci emulator board board_compiler built_compiler libc packages)
set(what.preset "the CMake preset, and its tree, build/PRESET")
set(what.machine "true for PLATFORM-machine (the platform's exit13 on its own Linux kernel, on its board), false for the rest")
set(what.platform "its record, cmake/toolchains/PLATFORM.cmake (the host's: cmake/host.cmake, which takes an amd64 host's facts here, where a host of another architecture says what it is in its tree)")
set(what.debian_arch "the Debian architecture of its code")
set(what.release "its executable's name in the release, which has its Debian packages too (a machine releases nothing: its exit13 is its platform's)")
set(what.rpm "its architecture's name in rpm, where it has an rpm")
set(what.oci "its platform in the image, linux/ARCH[/VARIANT]")
set(what.emulator "the qemu-user emulators that run its code on another computer, the first the one that CMake runs it with")
set(what.board "a machine's board, machine/BOARD/")
set(what.board_compiler "the GNU triplet of the compiler of that board's kernel")
set(what.built_compiler "true where a compiler that it needs, its programs' or its kernel's, is built from Debian's sources (cmake/compilers/)")
set(what.libc "the C library it is linked against")
set(what.packages "the Debian packages that building and testing it need, beyond what every preset needs (tools/setup)")
set(lists emulator packages)
set(flags machine built_compiler)
set(rows)
# row(CELL...): a preset's line, one CELL a column: a list for a list's
# column, ON or OFF for a flag's, else a string, empty for null.
function(row)
	set(i 0)
	set(fields)
	foreach(column IN LISTS columns)
		set(cell "${ARGV${i}}")
		math(EXPR i "${i} + 1")
		if(column IN_LIST lists)
			set(items)
			foreach(item IN LISTS cell)
				exit13_json_string(item "${item}")
				list(APPEND items "${item}")
			endforeach()
			list(JOIN items ", " items)
			set(value "[${items}]")
		elseif(column IN_LIST flags)
			if(cell)
				set(value true)
			else()
				set(value false)
			endif()
		elseif(cell STREQUAL "")
			set(value null)
		else()
			exit13_json_string(value "${cell}")
		endif()
		list(APPEND fields "\"${column}\": ${value}")
	endforeach()
	list(JOIN fields ", " fields)
	set(rows ${rows} "  {${fields}}" PARENT_SCOPE)
endfunction()
foreach(name IN LISTS platforms)
	set(libc ${${name}.EXIT13_LIBC})
	set(packages)
	set(built OFF)
	if(NOT name STREQUAL "host")
		set(packages g++-${${name}.EXIT13_TRIPLET})
		if(EXISTS ${EXIT13_COMPILER_RECORDS}/${${name}.EXIT13_TRIPLET}.cmake)
			set(packages ${EXIT13_COMPILER_PACKAGES})
			set(built ON)
		endif()
		list(APPEND packages qemu-user-static ${${name}.EXIT13_PACKAGES})
	endif()
	row(${name} OFF ${name} ${${name}.EXIT13_DEBIAN_ARCH} "${${name}.EXIT13_RELEASE}" "${${name}.EXIT13_RPM_ARCH}" "${${name}.EXIT13_OCI_PLATFORM}"
		"${${name}.emulators}" "" "" ${built} ${libc} "${packages}")
	if(name STREQUAL "host")
		continue()
	endif()
	# Its machine: the platform's exit13 on its board; it releases nothing.
	# It needs its kernel's source and build tools, what its board names
	# (the system emulator first), and the sources of the suite's test
	# framework, built for the guest. The board's compiler, where the host
	# has none of that name, is tools/setup's to add: it may be the host's.
	set(board ${${name}.EXIT13_BOARD})
	list(APPEND packages linux-source-6.1 flex bison bc googletest ${board.${board}.BOARD_PACKAGES})
	if(EXISTS ${EXIT13_COMPILER_RECORDS}/${board.${board}.BOARD_COMPILER}.cmake)
		list(APPEND packages ${EXIT13_COMPILER_PACKAGES})
		list(REMOVE_DUPLICATES packages)
		set(built ON)
	endif()
	if(EXISTS ${top}/machine/${board}/patches)
		list(APPEND packages patch)
	endif()
	row(${name}-machine ON ${name} ${${name}.EXIT13_DEBIAN_ARCH} "" "" "" "${${name}.emulators}"
		${board} ${board.${board}.BOARD_COMPILER} ${built} ${libc} "${packages}")
endforeach()
set(described)
foreach(column IN LISTS columns)
	exit13_json_string(text "${what.${column}}")
	list(APPEND described "  \"${column}\": ${text}")
endforeach()
list(JOIN described ",\n" described)
list(JOIN rows ",\n" rows)
put(cmake/presets.json "{\"columns\": {
${described}
 },
 \"presets\": [
${rows}
 ]}
")

# The package's lintian overrides: the one every package has, and each
# platform's (EXIT13_LINTIAN_OVERRIDES), one line an override with the
# architectures that have it.
set(overrides)
foreach(name IN LISTS cross)
	foreach(override IN LISTS ${name}.EXIT13_LINTIAN_OVERRIDES)
		string(MD5 key "${override}")
		if(NOT key IN_LIST overrides)
			list(APPEND overrides ${key})
			set(override_${key} "${override}")
		endif()
		list(APPEND arches_${key} ${${name}.EXIT13_DEBIAN_ARCH})
	endforeach()
endforeach()
set(static "# exit13 is static by design: its users start it where no shared library or
# program interpreter can be counted on (empty roots, emulators, containers).")
set(field "# Static-Built-Using names the C library linked into it (deb-control(5),
# since dpkg 1.21.3); Debian 12's lintian does not know the field yet.")
set(text "# Made by ${command}.
${static}
exit13: statically-linked-binary [usr/bin/exit13]
${field}
exit13: unknown-field Static-Built-Using\n")
if(overrides)
	string(APPEND text "# Of some platforms alone, each with its reason in its toolchain file.\n")
endif()
foreach(key IN LISTS overrides)
	list(JOIN arches_${key} " " arches)
	string(APPEND text "exit13 [${arches}]: ${override_${key}}\n")
endforeach()
put(packaging/lintian-overrides "${text}")
# The side-by-side packages' (release/debs), each exit13-ARCH-cross:
# one file for them all, which names no package. The per-platform
# overrides are not theirs: lintian compares no executable's architecture
# with that of a package of Architecture: all.
put(packaging/lintian-overrides-cross "# Made by ${command}.
${static}
statically-linked-binary [usr/lib/exit13/*/exit13]
# A package of Architecture: all that holds another architecture's
# executable, at a path of that architecture's own, is what Debian's cross
# packages are: it installs on any machine, for qemu-user to run it there.
arch-independent-package-contains-binary-or-object [usr/lib/exit13/*/exit13]
${field}
unknown-field Static-Built-Using
")

# The table of platforms in docs/platforms.md, between its markers.
set(begin "<!-- The table is made by ${command}: edit the toolchain files, not it. -->")
set(end "<!-- End of the table. -->")
set(table "${begin}
| preset | target | runs under | its own kernel: `<preset>-machine` boots | C library |
|---|---|---|---|---|
| `host` | The host, with its own compiler | itself | the host's own | musl |\n")
foreach(name IN LISTS cross)
	set(board ${${name}.EXIT13_BOARD})
	set(libc ${${name}.EXIT13_LIBC})
	if(libc STREQUAL "uclibc-ng")
		set(libc "uClibc-ng: musl has no port")
	endif()
	if(${name}.EXIT13_LIBC_CFLAGS)
		list(JOIN ${name}.EXIT13_LIBC_CFLAGS " " flags)
		string(APPEND libc ", `${flags}`")
	endif()
	if(EXISTS ${EXIT13_COMPILER_RECORDS}/${${name}.EXIT13_TRIPLET}.cmake)
		string(APPEND libc ", on a compiler built from Debian's sources")
	elseif(${name}.EXIT13_NO_TOOLCHAIN_LIBC)
		string(APPEND libc ", with a libgcc built for it (the compiler's is the other byte order's)")
	elseif(${name}.EXIT13_MUSL_NO_LIBGCC OR ${name}.EXIT13_UCLIBC_NO_LIBGCC)
		string(APPEND libc ", without libgcc")
	endif()
	foreach(plugin IN LISTS ${name}.EXIT13_GCC_PLUGINS)
		get_filename_component(plugin ${plugin} NAME_WE)
		string(APPEND libc ", compiled with the plugin `${plugin}`")
	endforeach()
	if(${name}.EXIT13_GUEST_CXX_RUNTIME)
		string(APPEND libc "; its machine's C++ programs on musl and libstdc++ built for it")
	endif()
	list(JOIN ${name}.emulators "`, `" emulators)
	string(APPEND table "| `${name}` | ${${name}.EXIT13_DESCRIPTION} | `${emulators}` | [`${board}`](../machine/${board}/) | ${libc} |\n")
endforeach()
string(APPEND table "${end}")
# Puts TEXT, which begins with the line BEGIN and ends with the line END, in
# place of what the checked-in file PATH holds between those lines.
function(put_between path begin end text)
	file(READ ${top}/${path} old)
	string(FIND "${old}" "${begin}" from)
	string(FIND "${old}" "${end}" to)
	if(from EQUAL -1 OR to LESS from)
		message(FATAL_ERROR "${path} lacks the line\n${begin}\nor, after it, the line\n${end}")
	endif()
	string(SUBSTRING "${old}" 0 ${from} before)
	string(LENGTH "${end}" n)
	math(EXPR to "${to} + ${n}")
	string(SUBSTRING "${old}" ${to} -1 after)
	put(${path} "${before}${text}${after}")
endfunction()
put_between(docs/platforms.md "${begin}" "${end}" "${table}")

# The system calls in the manual: one paragraph for each list, naming the
# platforms (the host by its Debian architecture) that make it.
set(begin ".\\\" The list is made by ${command}: edit the toolchain files, not it.")
set(end ".\\\" End of the list.")
set(lists)
foreach(name host ${cross})
	list(JOIN ${name}.EXIT13_SYSCALLS ", " calls)
	string(MAKE_C_IDENTIFIER "${calls}" key)
	if(NOT key IN_LIST lists)
		list(APPEND lists ${key})
		set(calls.${key} "${calls}")
		set(on.${key})
	endif()
	if(name STREQUAL "host")
		list(APPEND on.${key} ${host.EXIT13_DEBIAN_ARCH})
	else()
		list(APPEND on.${key} ${name})
	endif()
endforeach()
set(text "${begin}\n")
foreach(key IN LISTS lists)
	list(JOIN on.${key} ", " where)
	string(APPEND text ".TP\n${where}\n${calls.${key}}\n")
endforeach()
string(APPEND text "${end}")
put_between(exit13.1.in "${begin}" "${end}" "${text}")

get_property(stale GLOBAL PROPERTY stale)
if(stale)
	list(JOIN stale ", " stale)
	message(FATAL_ERROR "Not what the records make: ${stale} (made afresh in ${OUT}). "
		"Make them again, and commit them: ${command}")
endif()
list(LENGTH cross n)
list(LENGTH boards b)
message(STATUS "${n} platforms and the host, ${b} boards")
