/* The kernel's own signal interface, for every architecture the project
 * builds for: C libraries keep some signals for themselves (their sigaction
 * refuses them, their sigprocmask leaves them out), and a launcher must set,
 * and a probe must see, every one. Signal s is bit s-1 of a kernel signal
 * set, an array of unsigned longs. C and C++ alike. */
#ifndef EXIT13_KERNEL_SIGNALS_H
#define EXIT13_KERNEL_SIGNALS_H

#include <signal.h>
#include <stddef.h>
#include <sys/syscall.h>
#include <unistd.h>

/* A system call, as syscall() makes it; but on alpha, glibc's syscall()
 * finds its error path through its caller's GP, and in a program whose GOT
 * needs more than one GP (the guest's suite, with GoogleTest in it) the
 * caller's may be another group's: a call that fails then jumps to whatever
 * that group holds in the slot. There the call is made here: its number in
 * $0, its arguments in $16 to $20, and on return $19 set on an error, whose
 * number is in $0. */
#if defined(__alpha__)
#include <errno.h>
#include <stdarg.h>
static inline long kernel_syscall(long n, ...)
{
	va_list ap;
	long arg[5];
	va_start(ap, n);
	for (int i = 0; i < 5; ++i)
		arg[i] = va_arg(ap, long);
	va_end(ap);
	register long v0 __asm__("$0") = n;
	register long a0 __asm__("$16") = arg[0];
	register long a1 __asm__("$17") = arg[1];
	register long a2 __asm__("$18") = arg[2];
	register long a3 __asm__("$19") = arg[3];
	register long a4 __asm__("$20") = arg[4];
	__asm__ __volatile__("callsys"
		: "+r"(v0), "+r"(a0), "+r"(a1), "+r"(a2), "+r"(a3), "+r"(a4)
		:
		: "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$21", "$22", "$23", "$24", "$25", "$27",
		  "$28", "memory");
	if (a3) {
		errno = (int)v0;
		return -1;
	}
	return v0;
}
#else
#define kernel_syscall syscall
#endif

#if defined(__mips__)
#define KERNEL_NSIG 128
#else
#define KERNEL_NSIG 64
#endif
#define KERNEL_SIGSET_WORDS (KERNEL_NSIG / (8 * sizeof(unsigned long)))

typedef struct {
	unsigned long sig[KERNEL_SIGSET_WORDS];
} kernel_sigset;

/* The kernel's struct sigaction: MIPS puts its flags, an int, first; alpha,
 * PA-RISC, RISC-V, OpenRISC and MIPS have no restorer field. */
struct kernel_sigaction {
#if defined(__mips__)
	unsigned int flags;
	void (*handler)(int);
#else
	void (*handler)(int);
	unsigned long flags;
#endif
#if !defined(__mips__) && !defined(__alpha__) && !defined(__hppa__) && !defined(__riscv) && \
	!defined(__or1k__)
	void (*restorer)(void);
#endif
	kernel_sigset mask;
	/* Room for an emulator that writes more than the kernel would
	 * (qemu-riscv64 adds a restorer field). */
	unsigned long slack[2];
};

static inline int kernel_sigset_has(const kernel_sigset *set, int sig)
{
	const unsigned bits = 8 * sizeof(unsigned long);
	return (set->sig[(unsigned)(sig - 1) / bits] >> ((unsigned)(sig - 1) % bits)) & 1;
}

/* rt_sigaction: SPARC and alpha take a restorer argument, in different
 * places; with no handler of our own it is null. */
static inline long kernel_sigaction(int sig, const struct kernel_sigaction *act, struct kernel_sigaction *old)
{
#if defined(__sparc__)
	return kernel_syscall(SYS_rt_sigaction, sig, act, old, NULL, sizeof(kernel_sigset));
#elif defined(__alpha__)
	return kernel_syscall(SYS_rt_sigaction, sig, act, old, sizeof(kernel_sigset), NULL);
#else
	return kernel_syscall(SYS_rt_sigaction, sig, act, old, sizeof(kernel_sigset));
#endif
}

static inline long kernel_sigprocmask(int how, const kernel_sigset *set, kernel_sigset *old)
{
	return kernel_syscall(SYS_rt_sigprocmask, how, set, old, sizeof(kernel_sigset));
}

#endif
