# The cache that every build tree shares, outside them: musl's source
# package and the machines' kernels. $EXIT13_CACHE, else
# $XDG_CACHE_HOME/exit13, else ~/.cache/exit13.
if(DEFINED ENV{EXIT13_CACHE})
	set(EXIT13_CACHE_DIR $ENV{EXIT13_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
	set(EXIT13_CACHE_DIR $ENV{XDG_CACHE_HOME}/exit13)
else()
	set(EXIT13_CACHE_DIR $ENV{HOME}/.cache/exit13)
endif()
