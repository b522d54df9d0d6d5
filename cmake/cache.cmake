# The folder outside every tree where what is fetched or built once is kept
# for every tree and every rebuild (musl's source package, see
# cmake/musl.cmake; a board's kernel, see machine/kernel):
# $EXIT13_CACHE, else $XDG_CACHE_HOME/exit13, else ~/.cache/exit13. A
# variable that is set but empty counts as unset, as in the shell's
# ${EXIT13_CACHE:-...}. Sets EXIT13_CACHE_DIR; it reads nothing of a project,
# so that a script (cmake -P) can include it too.
if(NOT "$ENV{EXIT13_CACHE}" STREQUAL "")
	set(EXIT13_CACHE_DIR "$ENV{EXIT13_CACHE}")
elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
	set(EXIT13_CACHE_DIR "$ENV{XDG_CACHE_HOME}/exit13")
else()
	set(EXIT13_CACHE_DIR "$ENV{HOME}/.cache/exit13")
endif()
