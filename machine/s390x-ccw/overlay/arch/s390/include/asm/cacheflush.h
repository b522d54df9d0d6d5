/* SPDX-License-Identifier: GPL-2.0 */
/*
 * The caches of IBM Z need no flushing, but qemu's emulation of it (7.2)
 * behaves as if instruction fetch had a cache of its own: code it has
 * translated from a page outlives a block move into that page (MVC, MVCL,
 * MVCOS, which the kernel copies and clears with), as it only notices a
 * store to the first byte of the block. A program written into page-cache
 * pages that held another program's code, at the same addresses, would then
 * run the other's code. So once the kernel has written to a page-cache page,
 * each doubleword of it is rewritten in place, by an interlocked OR with
 * zero: a store that qemu notices, and one that loses no concurrent store.
 * A page with no translated code takes these at full speed.
 */
#ifndef _ASM_S390_CACHEFLUSH_H
#define _ASM_S390_CACHEFLUSH_H

#include <asm/page.h>

static inline void __sync_icache_page(void *addr)
{
	unsigned long *p = addr, *end = p + PAGE_SIZE / sizeof(*p);
	unsigned long old;

	for (; p < end; p++)
		asm volatile(
			"	laog	%[old],%[zero],%[ptr]\n"
			: [old] "=d" (old), [ptr] "+QS" (*p)
			: [zero] "d" (0UL) : "cc", "memory");
}

#define ARCH_IMPLEMENTS_FLUSH_DCACHE_PAGE 1
#define flush_dcache_page(page) __sync_icache_page(page_to_virt(page))

#include <asm-generic/cacheflush.h>

#endif /* _ASM_S390_CACHEFLUSH_H */
