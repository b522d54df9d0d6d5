/* The resource limits that the probe reports and the suite expects, by the
 * names they go by in the report: X(NAME, RESOURCE) for each. C and C++. */
#ifndef EXIT13_RESOURCE_LIMITS_H
#define EXIT13_RESOURCE_LIMITS_H

#include <sys/resource.h>

/* uClibc-ng's headers lack the newest, Linux 2.6.25's, whose number is the
 * same on every architecture. */
#ifndef RLIMIT_RTTIME
#define RLIMIT_RTTIME 15
#endif

#define EXIT13_LIMITS(X)                                                                                        \
	X("as", RLIMIT_AS) X("core", RLIMIT_CORE) X("cpu", RLIMIT_CPU) X("data", RLIMIT_DATA)                 \
	X("fsize", RLIMIT_FSIZE) X("locks", RLIMIT_LOCKS) X("memlock", RLIMIT_MEMLOCK)                        \
	X("msgqueue", RLIMIT_MSGQUEUE) X("nice", RLIMIT_NICE) X("nofile", RLIMIT_NOFILE)                      \
	X("nproc", RLIMIT_NPROC) X("rss", RLIMIT_RSS) X("rtprio", RLIMIT_RTPRIO) X("rttime", RLIMIT_RTTIME)   \
	X("sigpending", RLIMIT_SIGPENDING) X("stack", RLIMIT_STACK)

#endif
