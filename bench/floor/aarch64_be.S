# The floor of big-endian 64-bit ARM: the same code as little-endian's, which
# the assembler emits big-endian under the compiler's -mbig-endian.
#include "aarch64.S"
