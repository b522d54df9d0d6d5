// Reports what a launched process sees, so that the suite can check that a
// launch condition was in force before it starts exit13 under it. It takes
// no argument (what it was given is part of the report), reads nothing from
// its standard streams and writes its report, one "name value" line each,
// to descriptor 3 in one write:
//
//   argc N
//   argv0 LENGTH         of argv[0], "none" when argc is 0
//   args HASH            over argv[1] onwards, each with its NUL (FNV-1a, 64 bits)
//   env N BYTES SUM      the environment's strings, the sum of their hashes:
//                        in any order, which qemu-user reverses
//   fd0 WHAT ...         closed; pipe r|w [no-reader]; file r|w|rw OFFSET SIZE;
//   fd1 ... fd2 ...      char r|w|rw null|full|MAJOR:MINOR; socket r|w|rw [peer-gone];
//                        dir; other
//   blocked SIGNALS      the mask: "all" (but SIGKILL and SIGSTOP), "all to N",
//                        "none", or ranges: "1-8,10-18"
//   ignored SIGNALS      signals whose disposition is SIG_IGN (after execve,
//                        every other one is SIG_DFL)
//   limit NAME CUR MAX   each resource limit; "unlimited" for no limit
//   uid REAL EFFECTIVE   (getresuid is wrong under qemu-sparc64)
//   gid REAL EFFECTIVE
//   groups N             supplementary groups
//   root DEV:INO ENTRIES the root folder, and how many entries it holds
//                        beside . and .. (? when it cannot be read)
//
// Exits 0 once the report is written, 1 when it could not be.

#define _GNU_SOURCE
#define _FILE_OFFSET_BITS 64
#include "kernel-signals.h"
#include "resource-limits.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

extern char **environ;

static char report[8192];
static size_t used;

static void say(const char *format, ...)
{
	va_list ap;
	va_start(ap, format);
	int n = vsnprintf(report + used, sizeof report - used, format, ap);
	va_end(ap);
	if (n > 0)
		used += (size_t)n < sizeof report - used ? (size_t)n : sizeof report - used - 1;
}

static uint64_t fnv(uint64_t h, const char *s, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		h = (h ^ (unsigned char)s[i]) * 0x100000001b3u;
	return h;
}

static const char *access_mode(int fd)
{
	int flags = fcntl(fd, F_GETFL);
	switch (flags < 0 ? -1 : flags & O_ACCMODE) {
	case O_RDONLY:
		return "r";
	case O_WRONLY:
		return "w";
	case O_RDWR:
		return "rw";
	}
	return "?";
}

// A character device by its name in /dev, where it is one of these, since
// emulators do not all pass device numbers on intact.
static const char *device(dev_t rdev)
{
	static const char *const names[] = {"null", "full"};
	for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
		char path[16];
		struct stat st;
		snprintf(path, sizeof path, "/dev/%s", names[i]);
		if (stat(path, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == rdev)
			return names[i];
	}
	static char number[32];
	snprintf(number, sizeof number, "%u:%u", major(rdev), minor(rdev));
	return number;
}

static void stream(int fd)
{
	struct stat st;
	say("fd%d ", fd);
	if (fstat(fd, &st) != 0) {
		say(errno == EBADF ? "closed\n" : "unknown %s\n", strerror(errno));
		return;
	}
	const char *mode = access_mode(fd);
	struct pollfd p = {fd, POLLOUT, 0};
	int gone = poll(&p, 1, 0) > 0 && (p.revents & (POLLERR | POLLHUP));
	if (S_ISFIFO(st.st_mode))
		say("pipe %s%s\n", mode, strcmp(mode, "w") == 0 && gone ? " no-reader" : "");
	else if (S_ISREG(st.st_mode))
		say("file %s %lld %lld\n", mode, (long long)lseek(fd, 0, SEEK_CUR), (long long)st.st_size);
	else if (S_ISCHR(st.st_mode))
		say("char %s %s\n", mode, device(st.st_rdev));
	else if (S_ISSOCK(st.st_mode))
		say("socket %s%s\n", mode, gone ? " peer-gone" : "");
	else if (S_ISDIR(st.st_mode))
		say("dir\n");
	else
		say("other\n");
}

// The signals in 1..KERNEL_NSIG for which have(sig) holds: "all" when that
// is every signal but SIGKILL and SIGSTOP, "all to N" when it is every one
// up to N and none above, else as ranges.
static void signals(const char *name, int (*have)(int))
{
	say("%s ", name);
	int top = 0, prefix = 1;
	for (int s = 1; s <= KERNEL_NSIG; ++s)
		if (have(s))
			top = s;
	for (int s = 1; s <= top; ++s)
		prefix &= s == SIGKILL || s == SIGSTOP || have(s);
	if (top > SIGSTOP && prefix) {
		say(top == KERNEL_NSIG ? "all\n" : "all to %d\n", top);
		return;
	}
	int any = 0;
	for (int s = 1; s <= KERNEL_NSIG; ++s) {
		if (!have(s))
			continue;
		int e = s;
		while (e < KERNEL_NSIG && have(e + 1))
			++e;
		say(e > s ? "%s%d-%d" : "%s%d", any ? "," : "", s, e);
		any = 1;
		s = e;
	}
	say(any ? "\n" : "none\n");
}

static kernel_sigset mask;
static struct kernel_sigaction actions[KERNEL_NSIG + 1];
static int is_blocked(int s) { return kernel_sigset_has(&mask, s); }
static int is_ignored(int s) { return actions[s].handler == SIG_IGN; }

static void limit(const char *name, int resource)
{
	// The kernel's struct rlimit64, whatever the width of the C library's rlim_t.
	uint64_t r[2];
	if (syscall(SYS_prlimit64, 0, resource, NULL, r) != 0) {
		say("limit %s unknown %s\n", name, strerror(errno));
		return;
	}
	say("limit %s", name);
	for (int i = 0; i < 2; ++i)
		say(r[i] == UINT64_MAX ? " unlimited" : " %llu", (unsigned long long)r[i]);
	say("\n");
}

int main(int argc, char **argv)
{
	say("argc %d\n", argc);
	if (argc > 0)
		say("argv0 %zu\n", strlen(argv[0]));
	else
		say("argv0 none\n");
	uint64_t h = 0xcbf29ce484222325u;
	for (int i = 1; i < argc; ++i)
		h = fnv(h, argv[i], strlen(argv[i]) + 1);
	say("args %016llx\n", (unsigned long long)h);
	h = 0;
	size_t n = 0, bytes = 0;
	for (char **e = environ; e && *e; ++e, ++n) {
		bytes += strlen(*e) + 1;
		h += fnv(0xcbf29ce484222325u, *e, strlen(*e) + 1);
	}
	say("env %zu %zu %016llx\n", n, bytes, (unsigned long long)h);

	for (int fd = 0; fd < 3; ++fd)
		stream(fd);

	if (kernel_sigprocmask(SIG_BLOCK, NULL, &mask) != 0)
		say("blocked unknown %s\n", strerror(errno));
	else
		signals("blocked", is_blocked);
	for (int s = 1; s <= KERNEL_NSIG; ++s)
		if (kernel_sigaction(s, NULL, &actions[s]) != 0)
			say("sigaction %d unknown %s\n", s, strerror(errno));
	signals("ignored", is_ignored);

#define LIMIT(name, resource) limit(name, resource);
	EXIT13_LIMITS(LIMIT)
#undef LIMIT

	say("uid %u %u\n", (unsigned)getuid(), (unsigned)geteuid());
	say("gid %u %u\n", (unsigned)getgid(), (unsigned)getegid());
	say("groups %d\n", getgroups(0, NULL));

	struct stat root;
	if (stat("/", &root) != 0) {
		say("root unknown %s\n", strerror(errno));
	} else {
		say("root %llu:%llu ", (unsigned long long)root.st_dev, (unsigned long long)root.st_ino);
		DIR *d = opendir("/");
		if (!d) {
			say("?\n");
		} else {
			int entries = 0;
			for (struct dirent *e; (e = readdir(d));)
				entries += strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0;
			closedir(d);
			say("%d\n", entries);
		}
	}

	return write(3, report, used) == (ssize_t)used ? 0 : 1;
}
