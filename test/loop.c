/* Counts its arguments as a C library's start-up counts its environment,
 * to the null that ends them, and ends with 0 when it finds argc of them.
 * Compiled as musl is, for the test LoopKeepsItsLoad: sh4's gcc, left to
 * itself, drops the load from this loop and branches on a stale T bit,
 * which returns 0 or never ends. */
__attribute__((noipa)) static int count(char *const *p)
{
	int i;
	for (i = 0; p[i]; i++);
	return i;
}

int main(int argc, char **argv)
{
	return count(argv) == argc ? 0 : 1;
}
