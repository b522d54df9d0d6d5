// Not exit13: a program that ends with 13 only when it is started plainly
// (one argument, a small environment with no loader variables, pipes for
// its streams, no signal blocked or ignored, no tight limit, not as nobody,
// in a root that holds /tmp), and with another status for each way it can
// tell that it was not. The suite launches it under each row of its table:
// a row whose condition a process can see, and yet sees 13, did not set it.

#define _GNU_SOURCE
#include "kernel-signals.h"

#include <poll.h>
#include <stdint.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

extern char **environ;

static int tight(int resource, uint64_t below)
{
	uint64_t r[2];
	return syscall(SYS_prlimit64, 0, resource, NULL, r) != 0 || r[0] < below;
}

int main(int argc, char **argv)
{
	if (argc != 1 || argv[0][0] == '\0')
		return 1;
	size_t n = 0;
	for (char **e = environ; *e; ++e, ++n)
		if (strncmp(*e, "LD_", 3) == 0 || strncmp(*e, "GLIBC_TUNABLES=", 15) == 0)
			return 2;
	if (n == 0)
		return 3;
	if (n > 100)
		return 4;
	for (int fd = 0; fd < 3; ++fd) {
		struct stat st;
		if (fstat(fd, &st) != 0)
			return 5;
		if (!S_ISFIFO(st.st_mode))
			return 6;
		struct pollfd p = {fd, POLLOUT, 0};
		if (fd > 0 && poll(&p, 1, 0) > 0 && (p.revents & POLLERR))
			return 7;
	}
	kernel_sigset mask;
	if (kernel_sigprocmask(SIG_BLOCK, NULL, &mask) != 0)
		return 8;
	for (int s = 1; s <= KERNEL_NSIG; ++s) {
		struct kernel_sigaction a;
		if (kernel_sigset_has(&mask, s))
			return 9;
		if (kernel_sigaction(s, NULL, &a) != 0 || a.handler == SIG_IGN)
			return 10;
	}
	if (tight(RLIMIT_AS, 1u << 30) || tight(RLIMIT_CPU, 3600))
		return 11;
	if (tight(RLIMIT_STACK, 1 << 20))
		return 12;
	if (tight(RLIMIT_NOFILE, 3))
		return 14;
	if (getuid() == 65534)
		return 15;
	struct stat tmp;
	if (stat("/tmp", &tmp) != 0)
		return 16;
	return 13;
}
