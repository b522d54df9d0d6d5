# The floor of big-endian 32-bit ARM (BE8): the same code as little-endian's;
# the compiler's -mbig-endian makes the data big-endian, and the linker's
# --be8 leaves the instructions little-endian, as BE8 has them.
#include "arm.S"
