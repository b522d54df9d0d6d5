# Writes everything that lists the platforms or their boards, from their
# records (cmake/records.cmake): CMakePresets.json, oci/platforms,
# packaging/lintian-overrides and lintian-overrides-cross, the table in
# docs/platforms.md and the list of system calls in exit13.1.in. They are
# checked in, so that a clone works without this; after adding or changing
# a toolchain file or a board, run it again:
#
#   cmake -P cmake/generate.cmake
#
# With -DOUT=FOLDER it writes there instead, and with -DCHECK=ON as well it
# fails, naming them, when the checked-in files are not what it wrote (the
# Platforms test). A file whose contents would not change is left alone.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/records.cmake)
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
	"    {\"name\": \"host\", \"inherits\": \"common\", \"displayName\": \"${host.EXIT13_DESCRIPTION}\"}"
	"    {\"name\": \"cross\", \"hidden\": true, \"inherits\": \"common\", \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/\${presetName}.cmake\"}")
foreach(name IN LISTS cross)
	list(APPEND configure "    {\"name\": \"${name}\", \"inherits\": \"cross\", \"displayName\": \"${${name}.EXIT13_DESCRIPTION}, under ${${name}.EXIT13_QEMU}-static\"}")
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
	if(name MATCHES "-machine$")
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

# The image's platforms: those that OCI has a name for.
set(text "# Made by ${command} from the toolchain files (EXIT13_OCI_PLATFORM)
# and cmake/host.cmake: the platforms that OCI (and Go) have a name for, a
# line each: Debian architecture, OCI architecture, OCI variant (- for none),
# and the qemu-user emulator that runs its code on another computer.\n")
foreach(name IN LISTS platforms)
	set(oci ${${name}.EXIT13_OCI_PLATFORM})
	if(NOT oci)
		continue()
	endif()
	if(NOT oci MATCHES "^linux/([a-z0-9]+)(/([a-z0-9]+))?$")
		message(FATAL_ERROR "${name}'s EXIT13_OCI_PLATFORM is not linux/ARCH[/VARIANT]: ${oci}")
	endif()
	set(variant ${CMAKE_MATCH_3})
	if(NOT variant)
		set(variant -)
	endif()
	pad(arch ${${name}.EXIT13_DEBIAN_ARCH} 9)
	pad(architecture ${CMAKE_MATCH_1} 9)
	pad(variant ${variant} 4)
	string(REGEX REPLACE "^qemu-" "" emulator ${${name}.EXIT13_QEMU})
	string(APPEND text "${arch}${architecture}${variant}${emulator}\n")
endforeach()
put(oci/platforms "${text}")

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
# The side-by-side packages' (tools/release-debs), each exit13-ARCH-cross:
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
| `host` | ${host.EXIT13_DESCRIPTION} | itself | the host's own | musl |\n")
foreach(name IN LISTS cross)
	set(board ${${name}.EXIT13_BOARD})
	if(${name}.EXIT13_LIBC STREQUAL "uclibc-ng")
		set(libc "uClibc-ng: musl has no port")
	else()
		set(libc musl)
	endif()
	if(${name}.EXIT13_LIBC_CFLAGS)
		list(JOIN ${name}.EXIT13_LIBC_CFLAGS " " flags)
		string(APPEND libc ", `${flags}`")
	endif()
	if(${name}.EXIT13_MUSL_NO_LIBGCC)
		string(APPEND libc ", without libgcc")
	endif()
	foreach(plugin IN LISTS ${name}.EXIT13_GCC_PLUGINS)
		get_filename_component(plugin ${plugin} NAME_WE)
		string(APPEND libc ", compiled with the plugin `${plugin}`")
	endforeach()
	if(${name}.EXIT13_GUEST_CXX_RUNTIME)
		string(APPEND libc "; its machine's C++ programs on musl and libstdc++ built for it")
	endif()
	string(APPEND table "| `${name}` | ${${name}.EXIT13_DESCRIPTION} | `${${name}.EXIT13_QEMU}-static` | [`${board}`](../machine/${board}/) | ${libc} |\n")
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
