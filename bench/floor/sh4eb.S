# The floor of big-endian SuperH: sh4's code, which -mb assembles
# big-endian, the literal 252 with it.
#include "sh4.S"
