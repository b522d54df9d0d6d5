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
 * PA-RISC, RISC-V and MIPS have no restorer field. */
struct kernel_sigaction {
#if defined(__mips__)
	unsigned int flags;
	void (*handler)(int);
#else
	void (*handler)(int);
	unsigned long flags;
#endif
#if !defined(__mips__) && !defined(__alpha__) && !defined(__hppa__) && !defined(__riscv)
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
	return syscall(SYS_rt_sigaction, sig, act, old, NULL, sizeof(kernel_sigset));
#elif defined(__alpha__)
	return syscall(SYS_rt_sigaction, sig, act, old, sizeof(kernel_sigset), NULL);
#else
	return syscall(SYS_rt_sigaction, sig, act, old, sizeof(kernel_sigset));
#endif
}

static inline long kernel_sigprocmask(int how, const kernel_sigset *set, kernel_sigset *old)
{
	return syscall(SYS_rt_sigprocmask, how, set, old, sizeof(kernel_sigset));
}

#endif
