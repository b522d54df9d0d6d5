// The executable's ELF headers: built for its platform, and static.

#include "program.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::string read_file(const std::string &path)
{
	std::ifstream f(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(f), {}};
}

// The parts of an ELF file that matter here, in the host's byte order.
struct Elf {
	unsigned char cls = 0, data = 0;
	unsigned machine = 0, flags = 0, type = 0;
	bool interpreter = false;
	int needed = 0; // DT_NEEDED entries: shared libraries named
	int stack = -1; // PT_GNU_STACK's flags; -1: no such header
	std::string error;
};

template <typename Ehdr, typename Phdr, typename Dyn> Elf parse(const std::string &f, Elf e)
{
	const bool swap = (e.data == ELFDATA2MSB) != (std::endian::native == std::endian::big);
	auto get = [swap](auto v) {
		if (swap) {
			auto *b = reinterpret_cast<unsigned char *>(&v);
			std::reverse(b, b + sizeof v);
		}
		return v;
	};
	auto at = [&f](auto &out, size_t off) {
		if (off + sizeof out > f.size())
			return false;
		std::memcpy(&out, f.data() + off, sizeof out);
		return true;
	};
	Ehdr h;
	if (!at(h, 0))
		return e.error = "truncated header", e;
	e.type = get(h.e_type);
	e.machine = get(h.e_machine);
	e.flags = get(h.e_flags);
	for (unsigned i = 0; i < get(h.e_phnum); ++i) {
		Phdr ph;
		if (!at(ph, get(h.e_phoff) + size_t(i) * get(h.e_phentsize)))
			return e.error = "truncated program headers", e;
		if (get(ph.p_type) == PT_INTERP)
			e.interpreter = true;
		if (get(ph.p_type) == PT_GNU_STACK)
			e.stack = int(get(ph.p_flags));
		if (get(ph.p_type) != PT_DYNAMIC)
			continue;
		for (size_t off = get(ph.p_offset); off + sizeof(Dyn) <= get(ph.p_offset) + get(ph.p_filesz); off += sizeof(Dyn)) {
			Dyn d;
			if (!at(d, off))
				return e.error = "truncated dynamic section", e;
			if (get(d.d_tag) == DT_NEEDED)
				++e.needed;
		}
	}
	return e;
}

Elf parse(const std::string &path)
{
	const std::string f = read_file(path);
	Elf e;
	if (f.size() < EI_NIDENT || f.compare(0, SELFMAG, ELFMAG) != 0)
		return e.error = path + " is not an ELF file", e;
	e.cls = f[EI_CLASS];
	e.data = f[EI_DATA];
	if (e.cls == ELFCLASS32)
		return parse<Elf32_Ehdr, Elf32_Phdr, Elf32_Dyn>(f, e);
	if (e.cls == ELFCLASS64)
		return parse<Elf64_Ehdr, Elf64_Phdr, Elf64_Dyn>(f, e);
	return e.error = "unknown ELF class", e;
}

// What the platform's preset says the executable must be; a preset that says
// nothing means the host itself, as this suite is built for it.
Elf expected()
{
#ifdef EXIT13_ELF_MACHINE
	Elf e;
	e.cls = EXIT13_ELF_CLASS;
	e.data = EXIT13_ELF_DATA;
	e.machine = EXIT13_ELF_MACHINE;
	return e;
#else
	return parse("/proc/self/exe");
#endif
}

TEST(Elf, BuiltForItsPlatform)
{
	const Elf want = expected(), got = parse(program().exe);
	ASSERT_EQ(want.error, "");
	ASSERT_EQ(got.error, "");
	EXPECT_EQ(int(got.cls), int(want.cls)) << "ELF class";
	EXPECT_EQ(int(got.data), int(want.data)) << "byte order";
	EXPECT_EQ(got.machine, want.machine) << "machine";
	EXPECT_EQ(got.flags & unsigned(EXIT13_ELF_FLAGS_MASK), unsigned(EXIT13_ELF_FLAGS))
		<< std::hex << "e_flags 0x" << got.flags;
}

TEST(Elf, Static)
{
	const Elf got = parse(program().exe);
	ASSERT_EQ(got.error, "");
	EXPECT_TRUE(got.type == ET_EXEC || got.type == ET_DYN) << "type " << got.type;
	EXPECT_FALSE(got.interpreter) << "has a program interpreter (PT_INTERP)";
	EXPECT_EQ(got.needed, 0) << "names shared libraries (DT_NEEDED)";
}

// Without PT_GNU_STACK, or with PF_X in it, the kernel maps the stack
// executable.
TEST(Elf, StackNotExecutable)
{
	const Elf got = parse(program().exe);
	ASSERT_EQ(got.error, "");
	ASSERT_NE(got.stack, -1) << "no PT_GNU_STACK header";
	EXPECT_EQ(got.stack, PF_R | PF_W) << "stack flags " << got.stack;
}

} // namespace
