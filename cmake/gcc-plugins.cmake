# Plugins for the target's gcc that a toolchain file names (EXIT13_GCC_PLUGINS:
# their C++ sources, paths from the top of this repository), each built with
# the host's c++ against that compiler's plugin headers, as
# Defines the target gcc-plugins, which builds them, EXIT13_GCC_PLUGIN_FILES,
# the files it builds (machine/kernel builds a kernel with them too), and
# EXIT13_GCC_PLUGIN_FLAGS, the options that load them (-fplugin=FILE). A plugin's file is named after a hash of its
# source, so that a change to the source changes every command line that
# loads it, and what it compiled is compiled again. cmake/libc.cmake
# includes it: the C library and everything built against it load them.

set(EXIT13_GCC_PLUGIN_FLAGS)
set(plugins)
if(EXIT13_GCC_PLUGINS)
	find_program(EXIT13_HOST_CXX c++)
	if(NOT EXIT13_HOST_CXX)
		message(FATAL_ERROR "Building the compiler's plugins needs the host's c++. "
			"Install it with: apt-get install g++")
	endif()
	execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=plugin
		OUTPUT_VARIABLE headers OUTPUT_STRIP_TRAILING_WHITESPACE)
	set(headers ${headers}/include)
	if(NOT EXISTS ${headers}/gcc-plugin.h)
		get_filename_component(platform "${CMAKE_TOOLCHAIN_FILE}" NAME_WE)
		message(FATAL_ERROR "${CMAKE_C_COMPILER} has no plugin headers (${headers}/gcc-plugin.h), "
			"which ${EXIT13_GCC_PLUGINS} is built against. Install them with: tools/setup ${platform}")
	endif()
	file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/gcc-plugins)
endif()
foreach(source IN LISTS EXIT13_GCC_PLUGINS)
	set(source ${PROJECT_SOURCE_DIR}/${source})
	set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
	file(SHA256 ${source} hash)
	string(SUBSTRING ${hash} 0 16 hash)
	get_filename_component(name ${source} NAME_WE)
	set(plugin ${PROJECT_BINARY_DIR}/gcc-plugins/${name}-${hash}.so)
	add_custom_command(OUTPUT ${plugin}
		COMMAND ${EXIT13_HOST_CXX} -shared -fPIC -fno-rtti -O2 -I${headers}
			-MD -MF ${plugin}.d -o ${plugin} ${source}
		DEPENDS ${source}
		DEPFILE ${plugin}.d
		COMMENT "Building the compiler's plugin ${name}")
	list(APPEND plugins ${plugin})
	list(APPEND EXIT13_GCC_PLUGIN_FLAGS -fplugin=${plugin})
endforeach()
add_custom_target(gcc-plugins DEPENDS ${plugins})
set(EXIT13_GCC_PLUGIN_FILES ${plugins})
