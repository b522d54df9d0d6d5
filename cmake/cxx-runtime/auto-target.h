/* What libgcc's configure finds of a Linux target, for the unwinder's
 * build against musl (cmake/cxx-runtime/build). */
#define HAVE_GETIPINFO 1
