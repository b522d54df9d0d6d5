/* What a GCC build makes as tconfig.h for compiling libgcc, for the
 * unwinder's build against musl (cmake/cxx-runtime/build): the compiler's
 * own configuration, from its plugin headers, which GCC built for glibc. */
#ifndef USED_FOR_TARGET
# define USED_FOR_TARGET
#endif
#include "auto-host.h"
#ifdef IN_GCC
# include "ansidecl.h"
#endif
/* musl has dl_iterate_phdr, through which the unwinder finds each
 * program's PT_GNU_EH_FRAME; without it, it looks only among frames
 * registered at start-up, which no musl start-up file registers, and every
 * throw ends in std::terminate. */
#define TARGET_DL_ITERATE_PHDR 1
